// Where a dispersion plot is drawn: a widget or a picture through QPainter,
// or an SVG file. The plot is drawn once, in these few strokes, for all of
// them.
#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace varlo {

class PlotCanvas {
 public:
  virtual ~PlotCanvas() = default;
  virtual void Fill(const QRectF& box, const QColor& colour) = 0;
  // Lines one pixel wide.
  virtual void Lines(const std::vector<QLineF>& lines, const QColor& colour) = 0;
  virtual void Text(const QRectF& box, Qt::Alignment alignment, const QString& text, const QColor& colour) = 0;
};

class PainterCanvas final : public PlotCanvas {
 public:
  explicit PainterCanvas(QPainter& painter) : painter_(painter) {}
  void Fill(const QRectF& box, const QColor& colour) override;
  void Lines(const std::vector<QLineF>& lines, const QColor& colour) override;
  void Text(const QRectF& box, Qt::Alignment alignment, const QString& text, const QColor& colour) override;

 private:
  QPainter& painter_;
};

// Collects the strokes as an SVG document of the given size, its text in
// the given font.
class SvgCanvas final : public PlotCanvas {
 public:
  SvgCanvas(qreal width, qreal height, const QFont& font);
  void Fill(const QRectF& box, const QColor& colour) override;
  void Lines(const std::vector<QLineF>& lines, const QColor& colour) override;
  void Text(const QRectF& box, Qt::Alignment alignment, const QString& text, const QColor& colour) override;

  // The whole document, in UTF-8.
  [[nodiscard]] QByteArray Document() const;

 private:
  QString body_;
  qreal width_;
  qreal height_;
  QFont font_;
};

}  // namespace varlo
