/*
 * Turns the occurrences of a target list into self-contained rows: place, text indices, extract
 * and the context on both sides. Occurrences are grouped by document label, so that each labelled
 * document is opened once, and every row is cut while its text is at hand. A running index given
 * to each occurrence beforehand then restores the order of the targets.
 */
#include "results/export_rows.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "document/view_positions.h"
#include "search/document_label.h"

namespace varlo {
namespace {

// An occurrence and its place among the rows.
struct PendingRow {
  const cTarget* target;
  std::size_t occurrence;  // in the target's starts
  std::size_t index;
};

// The text indices of an occurrence's paragraph, the last one excluded; an
// empty stretch at the occurrence when the paragraph lies outside the text.
std::pair<int32_t, int32_t> ParagraphBounds(std::string_view text, const cStart& occurrence, int32_t at) {
  // The pointer difference below is an index only because the bytes returned are a view into
  // `text` itself.
  const std::string_view paragraph = ExtractBytes(text, occurrence.paragraphStart, occurrence.paragraphEnd);
  if (paragraph.empty()) return {at, at};
  const auto first = static_cast<int32_t>(paragraph.data() - text.data());
  return {first, first + static_cast<int32_t>(paragraph.size())};
}

OccurrenceRow RowOf(const PendingRow& pending, const std::string& path, std::string_view text,
                    const ViewPositionIndex& views, const OccurrenceRowChoices& choices) {
  const cStart occurrence = pending.target->starts[pending.occurrence];
  OccurrenceRow row;
  row.target = pending.target;
  row.document = path;
  row.place = {.page = occurrence.page, .folio = occurrence.folio, .side = occurrence.side};
  row.start = static_cast<int32_t>(views.IndexOf(occurrence.start));
  // The end is looked up on its own, since `length` counts in the positions that `IndexOf` takes,
  // not in text indices.
  row.end = static_cast<int32_t>(views.IndexOf(occurrence.start + occurrence.length));
  const auto [first, last] = ExtractBounds(occurrence, choices.extracts);
  if (choices.extracts != ExtractKind::None) row.extract = std::string(ExtractBytes(text, first, last));

  const auto [paragraphStart, paragraphEnd] = ParagraphBounds(text, occurrence, row.start);
  // With width 40 and a start at 100, a paragraph from 80 gives 20 bytes of left context and one
  // from 10 gives 40. The outer min and max keep both contexts from getting a negative length when
  // the paragraph does not enclose the occurrence; they are then empty.
  const int32_t leftFrom = std::min(std::max(paragraphStart, row.start - choices.width), row.start);
  const int32_t rightTo = std::max(std::min(paragraphEnd, row.end + choices.width), row.end);
  row.left = std::string(text.substr(leftFrom, row.start - leftFrom));
  row.match = std::string(text.substr(row.start, row.end - row.start));
  row.right = std::string(text.substr(row.end, rightTo - row.end));
  return row;
}

}  // namespace

// The rows point to their targets, so `targets` must outlive them unchanged.
std::vector<OccurrenceRow> CollectOccurrenceRows(const cTargetList& targets, std::string_view documentPath,
                                                 const OccurrenceRowChoices& choices, ExtractDocuments& documents) {
  // Each document's occurrences are quoted while it is open, then put back
  // in the order of the targets.
  std::map<std::string_view, std::vector<PendingRow>> byLabel;
  std::size_t count = 0;
  const std::size_t first = choices.only ? choices.only->first : 0;
  // `last` is included in the range, hence the + 1; a range of 2 to 9 over 5 targets stops after
  // target 4.
  const std::size_t end = choices.only ? std::min(choices.only->last + 1, targets.size()) : targets.size();
  for (std::size_t t = first; t < end; ++t) {
    const cTarget& target = targets[t];
    std::vector<PendingRow>& pending = byLabel[target.label];
    for (std::size_t k = 0; k < target.starts.size(); ++k) pending.push_back({&target, k, count++});
  }
  std::vector<std::optional<OccurrenceRow>> quoted(count);
  bool switched = false;
  // The map orders the empty label first, so the text of the document already open is read before
  // the first `CloseDocument`.
  for (const auto& [label, pending] : byLabel) {
    std::string path(documentPath);
    if (!label.empty()) {
      documents.CloseDocument();
      switched = true;
      path = LabelToPath(label);
      // The slots of a document that does not open stay empty, and the other documents go on.
      if (!documents.OpenDocument(path)) continue;
    }
    const std::string_view text = documents.MainText();
    // Built once per document and shared by all its rows.
    const ViewPositionIndex views(text);
    for (const PendingRow& p : pending) quoted[p.index] = RowOf(p, path, text, views, choices);
  }
  // With no labelled document, `documents` is left as it was found.
  if (switched) documents.CloseDocument();

  std::vector<OccurrenceRow> rows;
  rows.reserve(count);
  // Empty slots drop out without changing the order: if 2 and 3 of five are empty, rows 0, 1 and 4
  // remain.
  for (std::optional<OccurrenceRow>& row : quoted) {
    if (row) rows.push_back(std::move(*row));
  }
  return rows;
}

}  // namespace varlo
