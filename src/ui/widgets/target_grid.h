// The target grid `grdTarget`: a table of the window's targets with a
// header row, drawn cell by cell, where whole rows are selected and a range
// of rows can be.
//
// Rows are counted as the window counts them: row 0 is the header and row
// r shows target r - 1, so a grid of n targets has n + 1 rows. The current
// row is 0 when no target row is current; a selection, when there is one,
// is one unbroken range of target rows. The grid only shows and reports:
// what a selection, a key or a press does is the business of whoever
// listens (see target_commands.h).
#pragma once

#include <QTableView>

namespace varlo {

class LanguageTables;
class TargetTableModel;
class cTargetList;

// The top and bottom rows of a selection; empty when `top` is 0.
struct GridRows {
  int top = 0;
  int bottom = 0;
  [[nodiscard]] bool Empty() const { return top == 0; }
};

class TargetGrid final : public QTableView {
  Q_OBJECT

 public:
  TargetGrid(const cTargetList& targets, const LanguageTables& language, QWidget* parent = nullptr);

  [[nodiscard]] TargetTableModel& Targets() const { return *model_; }

  // The number of targets + 1.
  [[nodiscard]] int RowCount() const;
  [[nodiscard]] int CurrentRow() const;
  // Makes `row` current and the only row selected, scrolled into view; 0
  // leaves no row current and nothing selected.
  void SetCurrentRow(int row);
  [[nodiscard]] GridRows SelectedRows() const;
  // Selects rows `top` to `bottom`; the current row stays.
  void SelectRows(int top, int bottom);

 signals:
  // The current cell moved, by the mouse, the keys or SetCurrentRow; `row`
  // is the new current row.
  void currentRowChanged(int row);
  // The right and the left arrow keys, which move no cell.
  void nextOccurrenceKey();
  void previousOccurrenceKey();
  // A target row was pressed with Shift held, after the press has moved
  // the current row and the selection.
  void rowPressedWithShift();
  // A column title was pressed (0 "#", 1 "Texte", 2 "Document").
  void titlePressed(int column);

 protected:
  // Entering the grid makes no row current, unlike a plain table view.
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TargetTableModel* model_ = nullptr;
};

}  // namespace varlo
