// The filters named with --filter: each code selects the `[Filters]` line
// of the rules that begins with it, made active in the order given, as the
// dialogs' "OK" does with their checked entries.
#pragma once

#include <string>
#include <vector>

#include "cli/cli_status.h"
#include "orthography/filters.h"
#include "orthography/rule_tables.h"

namespace varlo::cli {

// A code the rules do not know is a usage error.
[[nodiscard]] CliStatus ActivateFilterCodes(const RuleTables& rules, const std::vector<std::string>& codes,
                                            cFilterList& filters, std::string& names);

}  // namespace varlo::cli
