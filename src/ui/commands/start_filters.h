// The filters named on the command line (-Inom:prenom), made active in the
// first main window at start. Plain standard C++.
#pragma once

#include <string>

#include "orthography/filters.h"
#include "orthography/rule_tables.h"

namespace varlo {

// Takes the names of `filterList` (separated by ":") one by one until the
// list is empty. A name the rules' filter lines know (the first line
// beginning with the name and ":") adds that line's patterns to `filters`
// and the line's text up to its first "=" to `filterNames`, after ", " when
// names stand there already. Unknown names are passed over in silence.
void ActivateStartFilters(const RuleTables& rules, std::string& filterList, cFilterList& filters,
                          std::string& filterNames);

}  // namespace varlo
