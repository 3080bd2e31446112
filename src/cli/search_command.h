// varlo-cli search: one search, run as the desktop program runs it after the
// Find dialog's "OK", written as a result file.
#pragma once

#include <span>
#include <vector>

#include "cli/cli_status.h"
#include "cli/option_table.h"

namespace varlo::cli {

[[nodiscard]] CliStatus RunSearchCommand(const char* programPath, std::span<char* const> arguments);

// The option table, for the help.
[[nodiscard]] std::vector<OptionGroupText> SearchHelp();

}  // namespace varlo::cli
