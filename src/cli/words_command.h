// varlo-cli words: every word of a document or a corpus counted, as the
// desktop program's word list counts them, written as a result file.
#pragma once

#include <span>

#include "cli/cli_status.h"

namespace varlo::cli {

[[nodiscard]] CliStatus RunWordsCommand(const char* programPath, std::span<char* const> arguments);

}  // namespace varlo::cli
