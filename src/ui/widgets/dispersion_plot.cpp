/*
 * Shows a dispersion plot as a widget, an image or SVG through one drawing routine. SetBands
 * stores the bands and Relayout turns them into a layout for the current width, which painting,
 * export and hit testing all read. A click looks up the occurrence in that layout, remembers it
 * and emits it; Draw then marks it, in exports too.
 */
#include "ui/widgets/dispersion_plot.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "ui/widgets/plot_canvas.h"

namespace varlo {
namespace {

const QColor kBackground(Qt::white);
const QColor kStripe(0xf2, 0xf2, 0xf2);
const QColor kTick(Qt::red);
const QColor kChosen(Qt::black);
const QColor kScale(0x55, 0x55, 0x55);
const QColor kText(Qt::black);

}  // namespace

DispersionPlot::DispersionPlot(QWidget* parent) : QWidget(parent), layout_({}, font(), 0) {
  setObjectName("pbPlot");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DispersionPlot::SetBands(std::vector<PlotBand> bands) {
  bands_ = std::move(bands);
  // The old choice holds indices into the replaced bands, and Draw uses its occurrence index
  // without a bounds check.
  chosen_.reset();
  Relayout();
}

QSize DispersionPlot::sizeHint() const { return {700, static_cast<int>(std::ceil(layout_.Height()))}; }

QImage DispersionPlot::ToImage() const {
  QImage image(static_cast<int>(std::ceil(layout_.Width())), static_cast<int>(std::ceil(layout_.Height())),
               QImage::Format_RGB32);
  QPainter painter(&image);
  PainterCanvas canvas(painter);
  Draw(canvas, QRectF(0, 0, image.width(), image.height()));
  return image;
}

QByteArray DispersionPlot::ToSvg() const {
  SvgCanvas canvas(layout_.Width(), layout_.Height(), layout_.Font());
  Draw(canvas, QRectF(0, 0, layout_.Width(), layout_.Height()));
  return canvas.Document();
}

void DispersionPlot::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PainterCanvas canvas(painter);
  Draw(canvas, event->rect());
}

void DispersionPlot::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const std::optional<PlotHit> hit = layout_.HitAt(event->position());
  if (!hit) return;
  chosen_ = hit;
  update();
  emit occurrenceClicked(*hit);
}

void DispersionPlot::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Relayout sets the height, which can bring another resize event; comparing only widths ends the
  // cycle, and the ticks' x positions depend on the width alone.
  if (width() != static_cast<int>(layout_.Width())) Relayout();
}

void DispersionPlot::Relayout() {
  layout_ = DispersionLayout(bands_, font(), width());
  setFixedHeight(static_cast<int>(std::ceil(layout_.Height())));
  update();
}

void DispersionPlot::Draw(PlotCanvas& canvas, const QRectF& exposed) const {
  // The widget is set to opaque painting and ToImage starts from uninitialised pixels, so the
  // background must cover all of `exposed` first.
  canvas.Fill(exposed, kBackground);
  for (std::size_t b = 0; b < layout_.Bands().size(); ++b) {
    const DispersionLayout::Band& band = layout_.Bands()[b];
    for (std::size_t r = 0; r < band.rows.size(); ++r) {
      const DispersionLayout::Row& row = band.rows[r];
      if (!row.box.intersects(exposed)) continue;
      if (r % 2 == 1) canvas.Fill(row.box, kStripe);
      canvas.Lines(row.ticks, kTick);
      if (chosen_ && chosen_->band == static_cast<int>(b) && chosen_->row == static_cast<int>(r)) {
        const QLineF tick = row.ticks[static_cast<std::size_t>(chosen_->occurrence)];
        // Drawn over the row's red ticks and three lines wide: a tick at x = 120 is marked at 119,
        // 120 and 121.
        canvas.Lines({tick.translated(-1, 0), tick, tick.translated(1, 0)}, kChosen);
      }
    }
    canvas.Lines(band.axis, kScale);
    for (const DispersionLayout::Label& label : band.labels) {
      if (label.box.intersects(exposed)) canvas.Text(label.box, label.alignment, label.text, kText);
    }
  }
}

}  // namespace varlo
