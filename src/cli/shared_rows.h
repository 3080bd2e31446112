// The option rows that several commands share: the files a run is set up
// with (the rules and the interface language, taken as given on the
// command line) and the generation level.
#pragma once

#include "cli/cli_process.h"
#include "cli/option_table.h"

namespace varlo::cli {

[[nodiscard]] OptionRow RulesRow(ProcessChoices& choices);
[[nodiscard]] OptionRow LanguageRow(ProcessChoices& choices);
[[nodiscard]] OptionRow LevelRow(int& level);

}  // namespace varlo::cli
