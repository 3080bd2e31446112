// The glyph area: a plain surface that a picture is painted on.
//
// It fills itself with its background colour and then hands a painter to
// whoever draws the current picture; with no drawer it stays empty. The
// drawer is called with the area's size, so it can place the picture
// itself.
#pragma once

#include <QWidget>
#include <functional>

namespace varlo {

class GlyphView : public QWidget {
  Q_OBJECT

 public:
  using Drawer = std::function<void(QPainter& painter, QSize area)>;

  explicit GlyphView(QWidget* parent = nullptr);

  // Replaces the drawer (an empty one clears the area) and repaints.
  void SetDrawer(Drawer drawer);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Drawer drawer_;
};

}  // namespace varlo
