#include "ui/widgets/dispersion_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace varlo {
namespace {

constexpr qreal kMargin = 8;
constexpr qreal kGap = 10;       // between the captions and the plot
constexpr qreal kTickInset = 3;  // between a tick and its row's edges
constexpr qreal kPageTick = 6;
constexpr qreal kFolioTick = 3;
constexpr qreal kLabelGap = 6;  // between two mark captions on one line
constexpr qreal kHitReach = 4;  // how far from a tick a click still takes it

qreal CaptionWidth(const std::vector<PlotBand>& bands, const QFontMetricsF& metrics, qreal width) {
  qreal widest = 0;
  for (const PlotBand& band : bands) {
    for (const PlotRow& row : band.rows) widest = std::max(widest, metrics.horizontalAdvance(row.caption));
  }
  // Long keys are cut rather than leave the ticks no room.
  return std::min(widest, width * 0.4);
}

}  // namespace

DispersionLayout::DispersionLayout(const std::vector<PlotBand>& bands, const QFont& font, qreal width)
    : font_(font), width_(width) {
  const QFontMetricsF metrics(font);
  height_ = kMargin;
  const qreal captionWidth = CaptionWidth(bands, metrics, width);
  for (const PlotBand& band : bands) AddBand(band, metrics, captionWidth);
  height_ += kMargin;
}

void DispersionLayout::AddBand(const PlotBand& source, const QFontMetricsF& metrics, qreal captionWidth) {
  Band& band = bands_.emplace_back();
  const qreal line = metrics.height();
  const qreal rowHeight = std::max<qreal>(18, line + 4);
  const qreal left = kMargin + captionWidth + kGap;
  const qreal right = std::max(left + 1, width_ - kMargin);
  const auto xOf = [&](int position) {
    const qreal fraction = std::clamp(static_cast<qreal>(position) / std::max(1, source.length), 0.0, 1.0);
    return left + (right - left) * fraction;
  };

  if (!source.title.isEmpty()) {
    band.labels.push_back(
        {QRectF(kMargin, height_, width_ - 2 * kMargin, line), source.title, Qt::AlignLeft | Qt::AlignVCenter});
    height_ += line + 2;
  }
  for (const PlotRow& sourceRow : source.rows) {
    Row& row = band.rows.emplace_back();
    row.box = QRectF(kMargin, height_, width_ - 2 * kMargin, rowHeight);
    row.plot = QRectF(left, height_, right - left, rowHeight);
    row.ticks.reserve(sourceRow.positions.size());
    for (const int position : sourceRow.positions) {
      const qreal x = xOf(position);
      row.ticks.emplace_back(x, height_ + kTickInset, x, height_ + rowHeight - kTickInset);
    }
    row.byX.resize(row.ticks.size());
    std::iota(row.byX.begin(), row.byX.end(), 0);
    std::stable_sort(row.byX.begin(), row.byX.end(),
                     [&row](int a, int b) { return row.ticks[a].x1() < row.ticks[b].x1(); });
    const QString caption = metrics.elidedText(sourceRow.caption, Qt::ElideRight, captionWidth);
    band.labels.push_back(
        {QRectF(kMargin, height_, captionWidth, rowHeight), caption, Qt::AlignRight | Qt::AlignVCenter});
    height_ += rowHeight;
  }

  // The scale: a line across the plot, a tick at each mark, and the
  // captions of pages on one line and of folios on the next, each shown
  // only where it does not run into the one before.
  const qreal axis = height_ + 2;
  band.axis.emplace_back(left, axis, right, axis);
  band.axis.emplace_back(left, axis, left, axis + kPageTick);
  band.axis.emplace_back(right, axis, right, axis + kPageTick);
  qreal pageEnd = -1;
  qreal folioEnd = -1;
  for (const PlotMark& mark : source.marks) {
    const qreal x = xOf(mark.position);
    band.axis.emplace_back(x, axis, x, axis + (mark.page ? kPageTick : kFolioTick));
    qreal& end = mark.page ? pageEnd : folioEnd;
    const qreal textWidth = metrics.horizontalAdvance(mark.caption);
    // Centred on its mark, but kept inside the plot's right edge.
    const qreal start = std::max(left - textWidth / 2, std::min(x - textWidth / 2, width_ - kMargin - textWidth));
    if (start < end + kLabelGap) continue;
    const qreal top = axis + kPageTick + 1 + (mark.page ? 0 : line);
    band.labels.push_back({QRectF(start, top, textWidth, line), mark.caption, Qt::AlignLeft | Qt::AlignTop});
    end = start + textWidth;
  }
  height_ = axis + kPageTick + 2 * line + kMargin;
}

std::optional<PlotHit> DispersionLayout::HitAt(QPointF point) const {
  for (std::size_t b = 0; b < bands_.size(); ++b) {
    const std::vector<Row>& rows = bands_[b].rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const Row& row = rows[r];
      if (!row.box.contains(point) || row.ticks.empty()) continue;
      // The first tick at or right of the point, and the one before it.
      const auto after = std::lower_bound(row.byX.begin(), row.byX.end(), point.x(),
                                          [&row](int i, qreal x) { return row.ticks[i].x1() < x; });
      std::optional<int> nearest;
      qreal distance = kHitReach;
      const auto consider = [&](int tick) {
        const qreal d = std::abs(row.ticks[tick].x1() - point.x());
        if (d <= distance) {
          distance = d;
          nearest = tick;
        }
      };
      if (after != row.byX.begin()) consider(*(after - 1));
      if (after != row.byX.end()) consider(*after);
      if (!nearest) return std::nullopt;
      return PlotHit{static_cast<int>(b), static_cast<int>(r), *nearest};
    }
  }
  return std::nullopt;
}

}  // namespace varlo
