// A check list of the rules file's filters, as the search and word-list
// dialogs offer them: entry k stands for filter line k of the rules, in file
// order, and starts unchecked.
#pragma once

#include <string>

#include "orthography/filters.h"

class QListWidget;

namespace varlo {

class LanguageTables;
struct RuleTables;

// Replaces the entries with one per filter line of `rules`, headings in the
// interface language.
void FillFilterCheckList(QListWidget& list, const RuleTables& rules, const LanguageTables& language);

// Replaces `filters` with the patterns of the checked entries' lines, in
// list order, and returns their names (each line's text before "=")
// joined by ", ". An entry whose line the rules no longer hold adds nothing.
[[nodiscard]] std::string ActivateCheckedFilters(const QListWidget& list, const RuleTables& rules,
                                                 cFilterList& filters);

}  // namespace varlo
