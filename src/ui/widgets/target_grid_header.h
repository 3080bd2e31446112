// The target grid's header row: the titles "#", "Texte" and "Document" in
// black on silver, each cell raised by a white line along its left and top
// edges and a gray one along its right and bottom edges.
//
// Pressing a title is reported by QHeaderView::sectionPressed with the
// column; pressing the border between two titles resizes the column
// instead.
#pragma once

#include <QHeaderView>

namespace varlo {

class TargetGridHeader final : public QHeaderView {
  Q_OBJECT

 public:
  explicit TargetGridHeader(QWidget* parent = nullptr);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

}  // namespace varlo
