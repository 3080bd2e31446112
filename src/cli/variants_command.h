// varlo-cli variants: the orthographic variants the [Genor] rules make of
// each word, as a search under "Générée" would add them.
#pragma once

#include <span>
#include <vector>

#include "cli/cli_status.h"
#include "cli/option_table.h"

namespace varlo::cli {

[[nodiscard]] CliStatus RunVariants(const char* programPath, std::span<char* const> arguments);

// The option table, for the help.
[[nodiscard]] std::vector<OptionGroupText> VariantsHelp();

}  // namespace varlo::cli
