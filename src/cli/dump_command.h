// varlo-cli dump: the document model of one transcription as JSON.
#pragma once

#include <span>

#include "cli/cli_status.h"

namespace varlo::cli {

[[nodiscard]] CliStatus RunDump(const char* programPath, std::span<char* const> arguments);

}  // namespace varlo::cli
