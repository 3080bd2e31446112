/*
 * Presents the target list to Qt's views without copying it: cell texts are read from the list on
 * request, while the row count is a stored number. The owner's two reports must come as a pair
 * around each change, because the first opens a model reset and the second updates the count and
 * closes it.
 */
#include "ui/widgets/target_table_model.h"

#include "base/language_tables.h"
#include "search/document_label.h"
#include "search/targets.h"
#include "ui/platform/qt_text.h"

namespace varlo {

TargetTableModel::TargetTableModel(const cTargetList& targets, const LanguageTables& language, QObject* parent)
    : QAbstractTableModel(parent), targets_(targets), language_(language), rows_(static_cast<int>(targets.size())) {}

// A valid parent is a cell, and cells of a table have no children.
int TargetTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TargetTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant TargetTableModel::data(const QModelIndex& index, int role) const {
  const auto row = static_cast<std::size_t>(index.row());
  // Checked against the list's present size rather than rows_, since during a reset the list may
  // already be shorter than the stored count.
  if (!index.isValid() || row >= targets_.size()) return {};
  if (role == Qt::TextAlignmentRole) {
    const bool right = index.column() == TextColumn && keysFromRight_;
    return static_cast<int>(right ? Qt::AlignRight : Qt::AlignLeft);
  }
  if (role != Qt::DisplayRole) return {};
  const cTarget& target = targets_[row];
  switch (index.column()) {
    case CountColumn: return QString::number(target.Count());
    case TextColumn: return ToQString(target.key);
    case DocumentColumn: return ToQString(LabelFileName(target.label));
    default: return {};
  }
}

QVariant TargetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  static constexpr const char* kTitles[kColumns] = {"#", "Texte", "Document"};
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns) return {};
  return Translated(language_, kTitles[section]);
}

Qt::ItemFlags TargetTableModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TargetTableModel::TargetsAboutToChange() { beginResetModel(); }

void TargetTableModel::TargetsChanged() {
  // Updated before the reset ends, because views then ask for the row count again.
  rows_ = static_cast<int>(targets_.size());
  endResetModel();
}

void TargetTableModel::SetKeysFromRight(bool fromRight) {
  if (fromRight == keysFromRight_) return;
  keysFromRight_ = fromRight;
  // Without rows there are no valid indexes to report, and the new alignment is simply used for
  // later rows.
  if (rows_ > 0) emit dataChanged(index(0, TextColumn), index(rows_ - 1, TextColumn), {Qt::TextAlignmentRole});
}

}  // namespace varlo
