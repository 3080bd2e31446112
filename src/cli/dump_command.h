// varlo-cli dump: the document model of one transcription as JSON.
#pragma once

#include <span>
#include <vector>

#include "cli/cli_status.h"
#include "cli/option_table.h"

namespace varlo::cli {

[[nodiscard]] CliStatus RunDump(const char* programPath, std::span<char* const> arguments);

// The option table, for the help.
[[nodiscard]] std::vector<OptionGroupText> DumpHelp();

}  // namespace varlo::cli
