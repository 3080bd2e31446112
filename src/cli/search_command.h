// varlo-cli search: one search, run as the desktop program runs it after the
// Find dialog's "OK", written as a result file.
#pragma once

#include <span>

#include "cli/cli_status.h"

namespace varlo::cli {

[[nodiscard]] CliStatus RunSearchCommand(const char* programPath, std::span<char* const> arguments);

}  // namespace varlo::cli
