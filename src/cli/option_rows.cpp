/*
 * Wraps plain setters in the callback that a table row needs, so that a setter deals with neither
 * option names nor statuses.
 */
#include "cli/option_rows.h"

#include "cli/argument_cursor.h"

namespace varlo::cli {

OptionRow FlagRow(OptionNames names, std::string_view help, std::function<void()> set) {
  return {{names, {}, ValueUse::None, help}, [set = std::move(set)](std::string_view, std::string_view) {
            set();
            return CliStatus::Success();
          }};
}

OptionRow ValueRow(OptionNames names, std::string placeholder, std::string_view help, ApplyOption apply) {
  return {{names, std::move(placeholder), ValueUse::Required, help}, std::move(apply)};
}

OptionRow NumberRow(OptionNames names, int low, int high, std::string_view help, std::function<void(int)> set) {
  return ValueRow(names, "N", help, [low, high, set = std::move(set)](std::string_view option, std::string_view text) {
    CliStatus status;
    // The setter runs just when a number came back; otherwise the choice keeps its former value
    // and the status goes to the reader.
    if (const auto number = ToNumber(text, option, low, high, status)) set(*number);
    return status;
  });
}

}  // namespace varlo::cli
