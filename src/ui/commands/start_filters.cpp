/*
 * Uses up a colon-separated list of names from the front, activating the filters found.
 */
#include "ui/commands/start_filters.h"

#include "orthography/rules_file.h"

namespace varlo {

void ActivateStartFilters(const RuleTables& rules, std::string& filterList, cFilterList& filters,
                          std::string& filterNames) {
  while (!filterList.empty()) {
    const std::size_t colon = filterList.find(':');
    const std::string name = filterList.substr(0, colon);
    // Without a colon the rest is the last name: "nom:prenom" gives "nom", then "prenom", then
    // ends the loop.
    filterList = colon == std::string::npos ? std::string() : filterList.substr(colon + 1);
    const std::string* line = FindFilterLine(rules, name);
    if (line == nullptr) continue;
    ActivateFilterLine(filters, filterNames, *line);
  }
}

}  // namespace varlo
