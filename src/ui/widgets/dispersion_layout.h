// What a dispersion plot shows and where each part of it goes.
//
// A plot is made of bands, one per document: an optional title line, one
// row per target with a tick at each occurrence along the text, and the
// document's page and folio scale below. Positions are view positions; a
// band's x axis runs from 0 at the plot's left edge to the document's
// length at its right edge, so the ticks of two rows of one band line up
// where their occurrences are near.
//
// DispersionLayout lays the bands out for one width in one font and finds
// the occurrence under a point. It keeps no reference to the bands' source.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace varlo {

struct PlotRow {
  QString caption;
  // The view positions of the occurrences, in the order of the target's
  // occurrences: a click reports an index into this list.
  std::vector<int> positions;
};

// A page or folio mark on the scale.
struct PlotMark {
  int position = 0;
  QString caption;
  bool page = false;  // a page mark; otherwise a folio mark
};

struct PlotBand {
  QString title;   // empty for a single document: no title line
  int length = 1;  // view positions in the document
  std::vector<PlotMark> marks;
  std::vector<PlotRow> rows;
};

// The occurrence under a point: band, row within the band, index into the
// row's positions.
struct PlotHit {
  int band = 0;
  int row = 0;
  int occurrence = 0;
  friend bool operator==(const PlotHit&, const PlotHit&) = default;
};

class DispersionLayout {
 public:
  DispersionLayout(const std::vector<PlotBand>& bands, const QFont& font, qreal width);

  struct Label {
    QRectF box;
    QString text;
    Qt::Alignment alignment;
  };
  struct Row {
    QRectF box;                 // the whole row, caption included
    QRectF plot;                // where its ticks stand
    std::vector<QLineF> ticks;  // one per occurrence, in the order of the row's positions
    std::vector<int> byX;       // indices of the ticks from left to right
  };
  struct Band {
    std::vector<Row> rows;
    std::vector<QLineF> axis;   // the scale's line, its ends and its marks
    std::vector<Label> labels;  // the title, the captions and the mark captions shown
  };

  [[nodiscard]] const std::vector<Band>& Bands() const { return bands_; }
  [[nodiscard]] qreal Height() const { return height_; }
  [[nodiscard]] qreal Width() const { return width_; }
  [[nodiscard]] QFont Font() const { return font_; }

  // The occurrence whose tick is nearest `point` within a few pixels along
  // the row under it; nothing elsewhere.
  [[nodiscard]] std::optional<PlotHit> HitAt(QPointF point) const;

 private:
  void AddBand(const PlotBand& source, const QFontMetricsF& metrics, qreal captionWidth);

  QFont font_;
  qreal width_;
  qreal height_ = 0;
  std::vector<Band> bands_;
};

}  // namespace varlo
