/*
 * Turns a fuzzed document's promises into traps: sizes and NULs first, then marks, lines and
 * position look-ups, all measured against one end position taken from the text's view index.
 */
#include "document_checks.h"

#include <algorithm>

#include "document/view_positions.h"

namespace varlo::fuzz {
namespace {

// Page 1 may open on the first character whatever it is, and '=' always
// stands for a recto.
bool MarkerStandsAtMark(const cRtf& document, const cMark& mark, const MarkerChars& markers,
                        const ViewPositionIndex& index) {
  const auto c = static_cast<unsigned char>(document.text[index.IndexOf(mark.pos)]);
  switch (mark.kind) {
    case MarkPage: return c == markers.page || mark.number == 1;
    case MarkGlyph: return c == markers.glyph;
    case MarkFolio: return mark.side == SideVerso ? c == markers.verso : c == markers.recto || c == '=';
    default: return false;
  }
}

bool HasNul(const std::string& text) { return text.find('\0') != std::string::npos; }

}  // namespace

void CheckDocument(const cRtf& document, const MarkerChars& markers, std::size_t inputSize) {
  Check(document.text.size() <= inputSize + 1);
  Check(!HasNul(document.text));
  Check(
      std::none_of(document.notes.begin(), document.notes.end(), [](const cNote& note) { return HasNul(note.text); }));

  const ViewPositionIndex index(document.text);
  const int end = index.ViewOf(document.text.size());
  int last = 0;
  for (const cMark& mark : document.marks) {
    // Marks may share a position but must lie before the end; this runs first because the next
    // check reads the text at that position.
    Check(mark.pos >= last && mark.pos < end);
    Check(MarkerStandsAtMark(document, mark, markers, index));
    last = mark.pos;
  }
  last = 0;
  for (const cLine& line : document.lines.entries()) {
    // Only the starts are ordered, so overlapping lines pass, as do empty ones and one finishing
    // exactly at the end.
    Check(line.start >= last && line.length >= 0 && line.start + line.length <= end);
    last = line.start;
  }
  // Samples at most 16 positions however long the text: an end of 100 gives steps of 7, from 0 to
  // 98.
  for (int p = 0; p <= end; p += 1 + end / 16) {
    const MarkPosition at = document.PositionInfo(p);
    if (at.picture != nullptr) (void)at.picture->bounds();
    // With no lines in use, whatever index comes back is accepted.
    Check(document.LineOf(p) < document.lines.used() || document.lines.used() == 0);
  }
}

}  // namespace varlo::fuzz
