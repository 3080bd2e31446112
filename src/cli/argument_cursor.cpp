/*
 * Turns argument words into checked values: on failure each function stores a usage error in
 * `status` and returns nothing, and on success it leaves `status` as it was.
 */
#include "cli/argument_cursor.h"

#include <charconv>

#include "base/code_page_1252.h"

namespace varlo::cli {

std::optional<std::string> ArgumentCursor::Value(std::string_view option, CliStatus& status) {
  if (AtEnd()) {
    status = CliStatus::Usage(std::string(option) + " needs a value");
    return std::nullopt;
  }
  // Takes whatever word comes next, even one that looks like an option.
  return std::string(Take());
}

std::optional<std::string> ToCp1252(std::string_view text, std::string_view what, CliStatus& status) {
  std::optional<std::string> converted = cp1252::FromUtf8(text);
  if (!converted) {
    // Quotes `text` as it came, since messages are in UTF-8.
    status = CliStatus::Usage("the value of " + std::string(what) + " (" + std::string(text) +
                              ") has a character that code page 1252 lacks");
  }
  return converted;
}

std::optional<int> ToNumber(std::string_view text, std::string_view option, int low, int high, CliStatus& status) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops without error after the 12 of "12x", so only the end test refuses it; empty
  // text, a leading plus and overflow set `error`.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    status = CliStatus::Usage(std::string(option) + " takes a number from " + std::to_string(low) + " to " +
                              std::to_string(high) + ", not " + std::string(text));
    return std::nullopt;
  }
  return value;
}

}  // namespace varlo::cli
