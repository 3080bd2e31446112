// The dispersion plot: for each band (document) a row per target with a
// red tick at each occurrence along the text, and the page and folio scale
// below (see dispersion_layout.h). A click on a tick reports the occurrence
// and marks the tick. The plot is as high as its rows need; it sits in a
// scroll area when they are many. Only the rows in view are painted.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

#include "ui/widgets/dispersion_layout.h"

namespace varlo {

class PlotCanvas;

class DispersionPlot final : public QWidget {
  Q_OBJECT

 public:
  explicit DispersionPlot(QWidget* parent = nullptr);

  void SetBands(std::vector<PlotBand> bands);
  [[nodiscard]] const std::vector<PlotBand>& Bands() const { return bands_; }
  [[nodiscard]] const DispersionLayout& Layout() const { return layout_; }

  // The whole plot at its present width, as a picture and as SVG.
  [[nodiscard]] QImage ToImage() const;
  [[nodiscard]] QByteArray ToSvg() const;

  [[nodiscard]] QSize sizeHint() const override;

 signals:
  void occurrenceClicked(const varlo::PlotHit& hit);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Relayout();
  // Everything that meets `exposed`.
  void Draw(PlotCanvas& canvas, const QRectF& exposed) const;

  std::vector<PlotBand> bands_;
  DispersionLayout layout_;
  std::optional<PlotHit> chosen_;
};

}  // namespace varlo
