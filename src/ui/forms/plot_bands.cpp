/*
 * Groups the targets into one band per label, then measures the bands in a second pass. The
 * labels, bands and target lists grow together and share one index, and rows are added in step
 * with their targets, so the same band and row numbers find a target in both parts of the result.
 */
#include "ui/forms/plot_bands.h"

#include <algorithm>
#include <map>

#include "app/window_core.h"
#include "document/view_positions.h"
#include "search/document_label.h"
#include "ui/platform/qt_text.h"

namespace varlo {
namespace {

// Counts one extra place for each line break: 100 bytes with 4 breaks give 104.
int ViewLength(const std::string& text) {
  return static_cast<int>(text.size() + CountLineBreaks(text));
}

std::vector<PlotMark> ScaleMarks(const cMarkList& marks) {
  std::vector<PlotMark> scale;
  for (const cMark& mark : marks) {
    if (mark.kind == MarkPage) scale.push_back({mark.pos, "p. " + QString::number(mark.number), true});
    if (mark.kind == MarkFolio) {
      scale.push_back({mark.pos, "f. " + QString::number(mark.number) + (mark.side == SideVerso ? "V" : "R"), false});
    }
  }
  return scale;
}

// The length and scale of the band of `label`.
void MeasureDocument(const WindowCore& core, const std::string& label, PlotBand& band) {
  // An empty label means the open document. With none open, nothing is read for it and the
  // fallback below sets the length.
  const bool open = core.HasDocument() && (label.empty() || LabelToPath(label) == core.DocumentPath());
  cRtf reread;
  if (!open && !label.empty()) reread.Load(LabelToPath(label), core.ProcessValues().rules.markers);
  const cRtf& document = open ? core.Document() : reread;
  if (document.loaded) {
    band.length = std::max(1, ViewLength(document.text));
    band.marks = ScaleMarks(document.marks);
    return;
  }
  // Positions count from 0, so a last occurrence at 40 needs a length of 41.
  for (const PlotRow& row : band.rows) {
    for (const int position : row.positions) band.length = std::max(band.length, position + 1);
  }
}

}  // namespace

PlotContent PlotOfTargets(const WindowCore& core, std::span<const cTarget* const> targets) {
  PlotContent content;
  std::vector<std::string> labels;
  std::map<std::string, std::size_t, std::less<>> bandOf;
  for (const cTarget* target : targets) {
    // An existing entry is left as it is: labels A, B, A give bands 0, 1, 0.
    const auto [band, created] = bandOf.try_emplace(target->label, labels.size());
    if (created) {
      labels.push_back(target->label);
      content.bands.push_back({ToQString(LabelFileName(target->label)), 1, {}, {}});
      content.targets.emplace_back();
    }
    const std::size_t b = band->second;
    PlotRow& row = content.bands[b].rows.emplace_back();
    row.caption = ToQString(target->key);
    for (const cStart& occurrence : target->starts) row.positions.push_back(occurrence.start);
    content.targets[b].push_back({target->label, target->key});
  }
  // Runs once all rows are in, because the fallback measures a band by them.
  for (std::size_t b = 0; b < labels.size(); ++b) MeasureDocument(core, labels[b], content.bands[b]);
  return content;
}

}  // namespace varlo
