/*
 * Paints data cells from the model's text and alignment and the view's selected state, and
 * supplies the text placement the header shares. Both functions save and restore the painter, so
 * that clip, pen and font do not carry over to the next cell.
 */
#include "ui/widgets/target_grid_delegate.h"

#include <QPainter>

namespace varlo {

void DrawCellText(QPainter& painter, const QRect& cell, const QString& text, Qt::Alignment alignment) {
  painter.save();
  // Intersecting keeps a clip that is already set on the painter.
  painter.setClipRect(cell, Qt::IntersectClip);
  const QRect area = cell.adjusted(1, 3, -1, 0);
  painter.drawText(area, static_cast<int>(alignment | Qt::AlignTop | Qt::TextSingleLine), text);
  painter.restore();
}

void TargetGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  painter->save();
  painter->fillRect(option.rect, selected ? kGridSelectionBackground : QColor(Qt::white));
  painter->setPen(selected ? Qt::white : Qt::black);
  painter->setFont(option.font);
  const Qt::Alignment horizontal = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
  DrawCellText(*painter, option.rect, index.data(Qt::DisplayRole).toString(), horizontal);
  painter->restore();
}

}  // namespace varlo
