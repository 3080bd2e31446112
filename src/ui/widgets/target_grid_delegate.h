// How the target grid draws its cells: every cell by itself, in the grid's
// own colours rather than the style's.
//
// A data cell has a navy background and white text when its row is
// selected, a white background and black text otherwise; its text is the
// model's, aligned as the model says. DrawCellText places a cell's text the
// way every cell of the grid does, the header's too: 1 pixel in from the
// edge it is aligned to, its top 3 pixels below the cell's, clipped to the
// cell.
#pragma once

#include <QStyledItemDelegate>

class QPainter;

namespace varlo {

inline constexpr QColor kGridSelectionBackground{0, 0, 128};  // navy

// Draws `text` in the painter's pen and font.
void DrawCellText(QPainter& painter, const QRect& cell, const QString& text, Qt::Alignment alignment);

class TargetGridDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace varlo
