// varlo-cli words: every word of a document or a corpus counted, as the
// desktop program's word list counts them, written as a result file.
#pragma once

#include <span>
#include <vector>

#include "cli/cli_status.h"
#include "cli/option_table.h"

namespace varlo::cli {

[[nodiscard]] CliStatus RunWordsCommand(const char* programPath, std::span<char* const> arguments);

// The option table, for the help.
[[nodiscard]] std::vector<OptionGroupText> WordsHelp();

}  // namespace varlo::cli
