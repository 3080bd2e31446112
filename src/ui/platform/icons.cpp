/*
 * Paints the icons as vector shapes behind a QIconEngine. MakeIcon wraps a PaintedIcon, whose
 * paint picks the colours for the mode, maps the 24-unit grid onto the requested rectangle and
 * calls Draw, which has a case for each kind. The helpers work in grid units. Chevron and Arrow
 * use the pen already set, while Page, Window and Letter set their own, so the order of pen and
 * helper calls in Draw matters.
 */
#include "ui/platform/icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace varlo {
namespace {

const QColor kInk(0x37, 0x47, 0x4f);
const QColor kAccent(0x15, 0x65, 0xc0);
const QColor kWarm(0xc6, 0x28, 0x28);
const QColor kDisabled(0xb4, 0xba, 0xbe);

// The colours that follow the icon's mode. Fills written as literals in Draw do not, and keep
// their tint in a disabled icon.
struct Colours {
  QColor ink;
  QColor accent;
  QColor warm;
};

// The width is in grid units and scales with the icon: 1.8 becomes 3.6 pixels at 48 x 48.
QPen Stroke(const QColor& colour, qreal width = 1.8) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet with its top right corner cut by 4 units, then two lines for the fold. For the rectangle
// of Close the cut runs from (14, 3) to (18, 7) and the fold meets at (14, 7).
void Page(QPainter& p, const Colours& c, QRectF r) {
  QPainterPath page;
  page.moveTo(r.left(), r.top());
  page.lineTo(r.right() - 4, r.top());
  page.lineTo(r.right(), r.top() + 4);
  page.lineTo(r.right(), r.bottom());
  page.lineTo(r.left(), r.bottom());
  page.closeSubpath();
  p.setPen(Stroke(c.ink));
  p.setBrush(Qt::white);
  p.drawPath(page);
  p.drawLine(QPointF(r.right() - 4, r.top()), QPointF(r.right() - 4, r.top() + 4));
  p.drawLine(QPointF(r.right() - 4, r.top() + 4), QPointF(r.right(), r.top() + 4));
}

// The tip lies 3 units from x on the side it points to: x 11 with direction -1 has its tip at 8.
// The height is fixed, from 6 to 18.
void Chevron(QPainter& p, qreal x, qreal direction) {
  // direction +1 points right, -1 left
  p.drawPolyline(
      QPolygonF({QPointF(x - 3 * direction, 6), QPointF(x + 3 * direction, 12), QPointF(x - 3 * direction, 18)}));
}

void Window(QPainter& p, const Colours& c, QRectF r) {
  p.setPen(Stroke(c.ink));
  p.setBrush(Qt::white);
  p.drawRoundedRect(r, 1.5, 1.5);
  p.setPen(Stroke(c.ink, 2.6));
  p.drawLine(QPointF(r.left() + 1, r.top() + 2.2), QPointF(r.right() - 1, r.top() + 2.2));
}

void Arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  // d is the unit vector along the arrow and n is at right angles to it; the barbs end 4 units
  // back and 3.5 to each side. From (18, 5) to (18, 19) they end at (14.5, 15) and (21.5, 15). The
  // lower bound of 1 avoids a division by zero when both points coincide.
  const QPointF d = (to - from) / std::max(1.0, std::hypot((to - from).x(), (to - from).y()));
  const QPointF n(-d.y(), d.x());
  p.drawPolyline(QPolygonF({to - 4 * d + 3.5 * n, to, to - 4 * d - 3.5 * n}));
}

void Letter(QPainter& p, const QColor& colour, const QString& letter, qreal size) {
  QFont font("Arial");
  font.setBold(true);
  // A font size in grid units, enlarged by the painter's scale like the shapes.
  font.setPixelSize(static_cast<int>(size));
  p.setFont(font);
  p.setPen(colour);
  p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, letter);
}

// Leaves pen, brush and font changed; paint restores them.
void Draw(QPainter& p, IconKind kind, const Colours& c) {
  p.setBrush(Qt::NoBrush);
  switch (kind) {
    case IconKind::Open: {
      p.setPen(Stroke(c.ink));
      p.setBrush(QColor(0xfd, 0xe9, 0xb0));
      p.drawPolygon(
          QPolygonF({QPointF(3, 6), QPointF(9, 6), QPointF(11, 8), QPointF(20, 8), QPointF(20, 19), QPointF(3, 19)}));
      p.setBrush(QColor(0xf9, 0xc8, 0x4a));
      p.drawPolygon(QPolygonF({QPointF(3, 19), QPointF(6, 11), QPointF(22, 11), QPointF(20, 19)}));
      break;
    }
    case IconKind::Close:
      Page(p, c, QRectF(5, 3, 13, 17));
      p.setPen(Stroke(c.warm, 2.2));
      p.drawLine(QPointF(14, 14), QPointF(21, 21));
      p.drawLine(QPointF(21, 14), QPointF(14, 21));
      break;
    case IconKind::Find:
      p.setPen(Stroke(c.ink, 2.2));
      p.setBrush(QColor(0xe3, 0xf2, 0xfd));
      p.drawEllipse(QPointF(10, 10), 6, 6);
      p.setPen(Stroke(c.accent, 3.2));
      p.drawLine(QPointF(14.5, 14.5), QPointF(20.5, 20.5));
      break;
    case IconKind::WordList:
      p.setPen(Stroke(c.ink));
      for (const qreal y : {6.0, 12.0, 18.0}) p.drawLine(QPointF(9, y), QPointF(21, y));
      p.setPen(Qt::NoPen);
      p.setBrush(c.accent);
      for (const qreal y : {6.0, 12.0, 18.0}) p.drawEllipse(QPointF(4.5, y), 1.8, 1.8);
      break;
    case IconKind::SaveResult:
      p.setPen(Stroke(c.ink));
      p.setBrush(QColor(0xe3, 0xf2, 0xfd));
      p.drawPolygon(QPolygonF({QPointF(4, 4), QPointF(17, 4), QPointF(20, 7), QPointF(20, 20), QPointF(4, 20)}));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(7, 13, 10, 7));
      p.setBrush(c.accent);
      p.setPen(Qt::NoPen);
      p.drawRect(QRectF(8, 4.8, 7, 4.5));
      break;
    case IconKind::LineUp:
    case IconKind::LineDown: {
      // The sign turns only the arrow: it runs from 5 to 19 for LineDown and from 19 to 5 for
      // LineUp, while the ink lines fall on 6, 12 and 18 either way.
      const qreal s = kind == IconKind::LineUp ? -1 : 1;
      p.setPen(Stroke(c.ink));
      for (const qreal y : {12 - 6 * s, 12.0}) p.drawLine(QPointF(4, y), QPointF(12, y));
      p.setPen(Stroke(c.accent, 2.2));
      Arrow(p, QPointF(18, 12 - 7 * s), QPointF(18, 12 + 7 * s));
      p.setPen(Stroke(c.ink));
      p.drawLine(QPointF(4, 12 + 6 * s), QPointF(12, 12 + 6 * s));
      break;
    }
    case IconKind::FirstTarget:
      p.setPen(Stroke(c.ink, 2.4));
      p.drawLine(QPointF(5, 6), QPointF(5, 18));
      p.setPen(Stroke(c.accent, 2.4));
      Chevron(p, 11, -1);
      Chevron(p, 18, -1);
      break;
    case IconKind::PreviousTarget:
      p.setPen(Stroke(c.accent, 2.6));
      Chevron(p, 11, -1);
      break;
    case IconKind::NextTarget:
      p.setPen(Stroke(c.accent, 2.6));
      Chevron(p, 13, 1);
      break;
    // FirstTarget mirrored about the middle of the grid, each x becoming 24 - x: 5, 11 and 18 turn
    // into 19, 13 and 6.
    case IconKind::LastTarget:
      p.setPen(Stroke(c.accent, 2.4));
      Chevron(p, 6, 1);
      Chevron(p, 13, 1);
      p.setPen(Stroke(c.ink, 2.4));
      p.drawLine(QPointF(19, 6), QPointF(19, 18));
      break;
    case IconKind::OpenHere:
      Window(p, c, QRectF(3, 4, 18, 16));
      p.setPen(Stroke(c.accent, 2.2));
      Arrow(p, QPointF(7, 16), QPointF(15, 10));
      break;
    case IconKind::OpenElsewhere:
      Window(p, c, QRectF(2, 8, 13, 12));
      // Drawn second, so that its white fill covers the corner of the window behind it.
      Window(p, c, QRectF(9, 3, 13, 12));
      p.setPen(Stroke(c.accent, 2.2));
      Arrow(p, QPointF(6, 16), QPointF(16, 9));
      break;
    case IconKind::Help:
    case IconKind::Information:
      p.setPen(Stroke(c.accent, 2));
      p.setBrush(QColor(0xe3, 0xf2, 0xfd));
      p.drawEllipse(QPointF(12, 12), 9, 9);
      Letter(p, c.accent, kind == IconKind::Help ? "?" : "i", 14);
      break;
    case IconKind::GoToMark:
      p.setPen(Stroke(c.ink));
      p.setBrush(QColor(0xff, 0xcd, 0xd2));
      p.drawPolygon(QPolygonF({QPointF(14, 3), QPointF(21, 3), QPointF(21, 20), QPointF(17.5, 16.5), QPointF(14, 20)}));
      p.setPen(Stroke(c.accent, 2.2));
      Arrow(p, QPointF(2, 11), QPointF(11, 11));
      break;
    case IconKind::ClosePane:
      p.setPen(Stroke(c.ink, 2.2));
      p.drawLine(QPointF(7, 7), QPointF(17, 17));
      p.drawLine(QPointF(17, 7), QPointF(7, 17));
      break;
    // Uses none of the colours passed in, so this icon looks the same when disabled.
    case IconKind::Program: {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x1f, 0x4e, 0x79));
      p.drawRoundedRect(QRectF(1, 1, 22, 22), 5, 5);
      QFont font("Liberation Serif");
      font.setBold(true);
      font.setPixelSize(17);
      p.setFont(font);
      p.setPen(Qt::white);
      // The box is 22 high instead of 24, which centres the letter one unit above the middle of
      // the grid.
      p.drawText(QRectF(0, 0, 24, 22), Qt::AlignCenter, "V");
      p.setBrush(kWarm);
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(18.5, 18.5), 2.2, 2.2);
      break;
    }
  }
}

class PaintedIcon final : public QIconEngine {
 public:
  explicit PaintedIcon(IconKind kind) : kind_(kind) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    // Active and Selected are drawn like Normal, and the on or off state is ignored.
    const bool disabled = mode == QIcon::Disabled;
    const Colours colours{disabled ? kDisabled : kInk, disabled ? kDisabled : kAccent, disabled ? kDisabled : kWarm};
    // The painter belongs to the caller, so its transform, hints and pens must come back
    // unchanged.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->translate(rect.topLeft());
    // Dividing by 24.0 keeps the fraction: 16 pixels give about 0.67, where integers would give 0.
    // The two axes scale separately, so a rectangle that is not square stretches the icon.
    painter->scale(rect.width() / 24.0, rect.height() / 24.0);
    Draw(*painter, kind_, colours);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap picture(size);
    // A new pixmap's contents are undefined, and the shapes leave much of the grid unpainted.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return picture;
  }

  // QIcon calls this when a shared icon needs an engine of its own; the kind is all the state
  // there is.
  QIconEngine* clone() const override { return new PaintedIcon(kind_); }

 private:
  IconKind kind_;
};

}  // namespace

// The QIcon takes ownership of the engine.
QIcon MakeIcon(IconKind kind) { return QIcon(new PaintedIcon(kind)); }

}  // namespace varlo
