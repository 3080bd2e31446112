/*
 * Ties a table view to the window's own row numbers: rows are shifted by one wherever they enter
 * or leave, so that 0 can stand for no target row. The constructor assembles model, header and
 * delegate; after that, changes of the current row, title presses, arrow keys and Shift presses go
 * out as signals. The current row and the selection live in the view's selection model, and the
 * grid keeps no copy of them.
 */
#include "ui/widgets/target_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "ui/widgets/target_grid_delegate.h"
#include "ui/widgets/target_grid_header.h"
#include "ui/widgets/target_table_model.h"

namespace varlo {
namespace {

constexpr int kColumnWidths[TargetTableModel::kColumns] = {38, 150, 137};
constexpr int kRowHeight = 17;

QFont GridFont() {
  QFont font("Arial");
  font.setPixelSize(11);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

TargetGrid::TargetGrid(const cTargetList& targets, const LanguageTables& language, QWidget* parent)
    : QTableView(parent), model_(new TargetTableModel(targets, language, this)) {
  setObjectName("grdTarget");
  setFont(GridFont());
  setHorizontalHeader(new TargetGridHeader(this));
  horizontalHeader()->setFixedHeight(kRowHeight);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Set before the default size, which QHeaderView does not let fall below the minimum.
  verticalHeader()->setMinimumSectionSize(kRowHeight);
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  setItemDelegate(new TargetGridDelegate(this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setContextMenuPolicy(Qt::CustomContextMenu);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  // Has to come before the lines below: column widths need the model's sections, and setModel
  // installs the selection model that the connection listens to.
  setModel(model_);
  for (int c = 0; c < TargetTableModel::kColumns; ++c) setColumnWidth(c, kColumnWidths[c]);

  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { emit currentRowChanged(current.isValid() ? current.row() + 1 : 0); });
  connect(horizontalHeader(), &QHeaderView::sectionPressed, this, &TargetGrid::titlePressed);
}

int TargetGrid::RowCount() const { return model_->rowCount() + 1; }

int TargetGrid::CurrentRow() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() + 1 : 0;
}

void TargetGrid::SetCurrentRow(int row) {
  // With 3 targets RowCount is 4, so row 3 is the last valid one, model row 2; row 4 clears the
  // current row and the selection just as row 0 does.
  if (row <= 0 || row >= RowCount()) {
    selectionModel()->clear();
    return;
  }
  // Keeps the current column; without a current cell the column is -1, raised here to 0.
  const int column = std::max(currentIndex().column(), 0);
  const QModelIndex index = model_->index(row - 1, column);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(index);
}

GridRows TargetGrid::SelectedRows() const {
  GridRows rows;
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    if (!range.isValid()) continue;
    // The selection may arrive in several ranges, and their outer edges are merged: model rows 2
    // to 3 and 4 to 6 give 3 to 7. The first valid range sets the top directly, since a minimum
    // with the initial 0 would stay 0.
    rows.top = rows.Empty() ? range.top() + 1 : std::min(rows.top, range.top() + 1);
    rows.bottom = std::max(rows.bottom, range.bottom() + 1);
  }
  return rows;
}

void TargetGrid::SelectRows(int top, int bottom) {
  top = std::max(top, 1);
  bottom = std::min(bottom, RowCount() - 1);
  // With 5 targets, 0 to 9 has been cut to 1 to 5. If nothing is left after cutting, the old
  // selection stays.
  if (top > bottom) return;
  const QItemSelection rows(model_->index(top - 1, 0), model_->index(bottom - 1, TargetTableModel::kColumns - 1));
  selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TargetGrid::focusInEvent(QFocusEvent* event) {
  if (currentIndex().isValid()) {
    QTableView::focusInEvent(event);
    return;
  }
  // The view would make the first target current, and so select it.
  const QSignalBlocker quiet(selectionModel());
  QTableView::focusInEvent(event);
  // Takes back the current cell the base class may have set; the blocker still holds, so no
  // currentRowChanged is sent.
  selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
}

void TargetGrid::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Right:
      emit nextOccurrenceKey();
      event->accept();
      return;
    case Qt::Key_Left:
      emit previousOccurrenceKey();
      event->accept();
      return;
    default: QTableView::keyPressEvent(event);
  }
}

void TargetGrid::mousePressEvent(QMouseEvent* event) {
  QTableView::mousePressEvent(event);
  if (event->modifiers().testFlag(Qt::ShiftModifier) && indexAt(event->position().toPoint()).isValid()) {
    emit rowPressedWithShift();
  }
}

}  // namespace varlo
