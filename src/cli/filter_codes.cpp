/*
 * Clears the filter list and names, then activates the rule line of each code in turn.
 */
#include "cli/filter_codes.h"

#include "orthography/rules_file.h"

namespace varlo::cli {

CliStatus ActivateFilterCodes(const RuleTables& rules, const std::vector<std::string>& codes, cFilterList& filters,
                              std::string& names) {
  ClearFilters(filters);
  names.clear();
  for (const std::string& code : codes) {
    const std::string* line = FindFilterLine(rules, code);
    // Filters of earlier codes stay active on this return, so the caller must stop on the error.
    if (!line) return CliStatus::Usage("the rules have no filter " + code);
    ActivateFilterLine(filters, names, *line);
  }
  return CliStatus::Success();
}

}  // namespace varlo::cli
