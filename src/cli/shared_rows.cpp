/*
 * Makes option rows whose actions write straight into the caller's variables, which must outlive
 * the rows. Defaults are not set here: a variable whose option is absent keeps the value its owner
 * gave it.
 */
#include "cli/shared_rows.h"

#include "cli/option_rows.h"

namespace varlo::cli {
namespace {

// Copies the value, so the path does not depend on the argument's storage; a second call replaces
// the first.
ApplyOption SetPath(std::string& path) {
  return [&path](std::string_view, std::string_view value) {
    path = std::string(value);
    return CliStatus::Success();
  };
}

}  // namespace

OptionRow RulesRow(ProcessChoices& choices) {
  return ValueRow({"--rules"}, "FILE",
                  "the rules file (default: the Rules setting, else Varlo_nac.rul beside the program)",
                  SetPath(choices.rulesFile));
}

OptionRow LanguageRow(ProcessChoices& choices) {
  return ValueRow({"--language"}, "FILE", "an interface language file for headings and messages",
                  SetPath(choices.languageFile));
}

OptionRow LevelRow(int& level) {
  // The default named in the help holds only if the caller starts `level` at 1.
  return NumberRow({"--level"}, 1, 1000000, "the generation level (default 1)", [&level](int value) { level = value; });
}

OptionRow ThreadsRow(int& threads) {
  // The range begins at 1, so 0 cannot be typed and is left to mean that no number was given.
  return NumberRow({"--threads"}, 1, kMaxThreads,
                   "how many threads read and scan the documents (default: the machine's cores)",
                   [&threads](int value) { threads = value; });
}

}  // namespace varlo::cli
