/*
 * Fills a list widget with checkable filter entries and later turns the checked rows back into
 * active filters, matching row to filter line by position alone.
 */
#include "ui/widgets/filter_check_list.h"

#include <QListWidget>

#include "orthography/rules_file.h"
#include "ui/platform/qt_text.h"

namespace varlo {

void FillFilterCheckList(QListWidget& list, const RuleTables& rules, const LanguageTables& language) {
  list.clear();
  for (const std::string& entry : FilterListEntries(rules, language)) {
    auto* item = new QListWidgetItem(ToQString(entry), &list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

std::string ActivateCheckedFilters(const QListWidget& list, const RuleTables& rules, cFilterList& filters) {
  ClearFilters(filters);
  std::string names;
  const int lines = static_cast<int>(rules.filterLines.size());
  // The second bound guards the index into filterLines when the rules now have fewer lines than
  // the list shows: with 5 rows and 3 lines, rows 0 to 2 are read.
  for (int row = 0; row < list.count() && row < lines; ++row) {
    if (list.item(row)->checkState() != Qt::Checked) continue;
    const std::string& line = rules.filterLines[static_cast<std::size_t>(row)];
    ActivateFilterLine(filters, names, line);
  }
  return names;
}

}  // namespace varlo
