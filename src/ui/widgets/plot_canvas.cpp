/*
 * Implements the plot's strokes twice: one canvas passes them to a QPainter at once, the other
 * appends each as an SVG element to a growing string. The head and the closing tag are added when
 * Document is called, so elements overlap in the order the strokes were made.
 */
#include "ui/widgets/plot_canvas.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

namespace varlo {
namespace {

// QString::number ignores the locale and writes a decimal point, as SVG needs: 12.34 becomes 12.3.
QString Number(qreal value) { return QString::number(value, 'f', 1); }

}  // namespace

void PainterCanvas::Fill(const QRectF& box, const QColor& colour) { painter_.fillRect(box, colour); }

void PainterCanvas::Lines(const std::vector<QLineF>& lines, const QColor& colour) {
  // Width 0 makes a cosmetic pen, which stays one device pixel wide when the painter is scaled.
  painter_.setPen(QPen(colour, 0));
  painter_.drawLines(lines.data(), static_cast<int>(lines.size()));
}

void PainterCanvas::Text(const QRectF& box, Qt::Alignment alignment, const QString& text, const QColor& colour) {
  painter_.setPen(colour);
  painter_.drawText(box, static_cast<int>(alignment), text);
}

SvgCanvas::SvgCanvas(qreal width, qreal height, const QFont& font) : width_(width), height_(height), font_(font) {}

void SvgCanvas::Fill(const QRectF& box, const QColor& colour) {
  body_ += QString("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
               .arg(Number(box.x()), Number(box.y()), Number(box.width()), Number(box.height()), colour.name());
}

// One path for all the lines of one colour, so that 10^5 ticks stay one
// element.
void SvgCanvas::Lines(const std::vector<QLineF>& lines, const QColor& colour) {
  if (lines.empty()) return;
  QString path;
  for (const QLineF& line : lines) {
    // M moves and L draws, so the segments stay separate within one path: a tick from (5, 0) to
    // (5, 8) adds "M5.0 0.0L5.0 8.0".
    path += QString("M%1 %2L%3 %4").arg(Number(line.x1()), Number(line.y1()), Number(line.x2()), Number(line.y2()));
  }
  body_ += QString("<path d=\"%1\" stroke=\"%2\" stroke-width=\"1\" fill=\"none\"/>\n").arg(path, colour.name());
}

void SvgCanvas::Text(const QRectF& box, Qt::Alignment alignment, const QString& text, const QColor& colour) {
  const QFontMetricsF metrics(font_);
  // SVG places text by its baseline, not by a box. Unless aligned to the top, the text is centred
  // vertically: in a box 20 high, a font 14 high with an ascent of 11 has its baseline 3 + 11 = 14
  // below the top.
  const qreal above = alignment & Qt::AlignTop ? 0 : (box.height() - metrics.height()) / 2;
  const qreal baseline = box.top() + above + metrics.ascent();
  const bool right = (alignment & Qt::AlignRight) != 0;
  body_ += QString("<text x=\"%1\" y=\"%2\" text-anchor=\"%3\" fill=\"%4\">%5</text>\n")
               .arg(Number(right ? box.right() : box.left()), Number(baseline), right ? "end" : "start", colour.name(),
                    text.toHtmlEscaped());
}

QByteArray SvgCanvas::Document() const {
  // QFontInfo supplies the pixel size because QFont::pixelSize is -1 for a font set in points.
  const QString head = QString(
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" "
                           "font-family=\"%3\" font-size=\"%4px\">\n")
                           .arg(Number(width_), Number(height_), font_.family().toHtmlEscaped(),
                                QString::number(QFontInfo(font_).pixelSize()));
  return (head + body_ + "</svg>\n").toUtf8();
}

}  // namespace varlo
