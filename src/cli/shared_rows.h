// The option rows that several commands share: the files a run is set up
// with (the rules and the interface language, taken as given on the
// command line), the generation level and the threads a run may use.
#pragma once

#include "cli/cli_process.h"
#include "cli/option_table.h"

namespace varlo::cli {

[[nodiscard]] OptionRow RulesRow(ProcessChoices& choices);
[[nodiscard]] OptionRow LanguageRow(ProcessChoices& choices);
[[nodiscard]] OptionRow LevelRow(int& level);
// Sets `threads` from 1 to kMaxThreads; left alone, it stays as it was.
[[nodiscard]] OptionRow ThreadsRow(int& threads);

// More threads than any machine Varlo runs on could give work to.
inline constexpr int kMaxThreads = 1024;

}  // namespace varlo::cli
