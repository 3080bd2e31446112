// varlo-cli variants: the orthographic variants the [Genor] rules make of
// each word, as a search under "Générée" would add them.
#pragma once

#include <span>

#include "cli/cli_status.h"

namespace varlo::cli {

[[nodiscard]] CliStatus RunVariants(const char* programPath, std::span<char* const> arguments);

}  // namespace varlo::cli
