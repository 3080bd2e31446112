/*
 * Paints the background and then lets a replaceable callback draw over it; storing a new callback
 * schedules a repaint.
 */
#include "ui/widgets/glyph_view.h"

#include <QPainter>

namespace varlo {

GlyphView::GlyphView(QWidget* parent) : QWidget(parent) {
  setBackgroundRole(QPalette::Base);
  // paintEvent fills the whole rectangle itself, so Qt need not do it beforehand.
  setAutoFillBackground(false);
  setMinimumSize(8, 8);
}

void GlyphView::SetDrawer(Drawer drawer) {
  drawer_ = std::move(drawer);
  update();
}

void GlyphView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(backgroundRole()));
  if (drawer_) {
    painter.setRenderHint(QPainter::Antialiasing);
    drawer_(painter, size());
  }
}

}  // namespace varlo
