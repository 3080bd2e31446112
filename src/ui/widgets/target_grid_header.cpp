/*
 * Paints each title as a raised cell, with the same text placement as the data cells, and sets up
 * the header so that titles can be pressed and columns resized by hand.
 */
#include "ui/widgets/target_grid_header.h"

#include <QPainter>

#include "ui/widgets/target_grid_delegate.h"

namespace varlo {

TargetGridHeader::TargetGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  // QHeaderView emits sectionPressed only for clickable sections, and the grid's titlePressed
  // depends on it.
  setSectionsClickable(true);
  setHighlightSections(false);
  setSortIndicatorShown(false);
  setSectionResizeMode(QHeaderView::Interactive);
  setStretchLastSection(false);
}

void TargetGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  painter->save();
  painter->fillRect(rect, QColor(192, 192, 192));
  painter->setPen(Qt::white);
  painter->drawLine(rect.topLeft(), rect.bottomLeft());
  painter->drawLine(rect.topLeft(), rect.topRight());
  // Drawn after the white edges, so the top right and bottom left corners end up gray.
  painter->setPen(QColor(128, 128, 128));
  painter->drawLine(rect.topRight(), rect.bottomRight());
  painter->drawLine(rect.bottomLeft(), rect.bottomRight());
  painter->setPen(Qt::black);
  const QString title = model() != nullptr ? model()->headerData(logicalIndex, orientation()).toString() : QString();
  DrawCellText(*painter, rect, title, Qt::AlignLeft);
  painter->restore();
}

}  // namespace varlo
