// Reads arbitrary bytes as a document, whole and cut in two at a place the
// bytes choose, and checks what every consumer of a document relies on: the
// two readings agree, the text holds no NUL, marks and lines never go
// backwards, and each mark's marker character stands at its view position.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document/rtf_document.h"
#include "document/rtf_reader.h"
#include "document/view_positions.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

bool MarkerStandsAtMark(const varlo::cRtf& doc, const varlo::cMark& mark, const varlo::ViewPositionIndex& index) {
  const varlo::MarkerChars markers;
  const auto c = static_cast<unsigned char>(doc.text[index.IndexOf(mark.pos)]);
  switch (mark.kind) {
    case varlo::MarkPage: return c == markers.page || mark.number == 1;
    case varlo::MarkGlyph: return c == markers.glyph;
    case varlo::MarkFolio: return mark.side == varlo::SideVerso ? c == markers.verso : c == markers.recto || c == '=';
    default: return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  varlo::cRtf whole;
  varlo::ReadDocument(whole, bytes, varlo::MarkerChars{});

  const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
  varlo::cRtf pieces;
  varlo::RtfReader reader(pieces, varlo::MarkerChars{});
  reader.Read(bytes.substr(0, cut));
  reader.Read(bytes.substr(cut));
  reader.Finish();
  Check(pieces.text == whole.text && pieces.marks.size() == whole.marks.size() &&
        pieces.lines.used() == whole.lines.used() && pieces.notes.size() == whole.notes.size());

  Check(whole.text.size() <= size + 1);
  Check(whole.text.find('\0') == std::string::npos);
  const varlo::ViewPositionIndex index(whole.text);
  const int end = index.ViewOf(whole.text.size());
  int last = 0;
  for (const varlo::cMark& mark : whole.marks) {
    Check(mark.pos >= last && mark.pos < end);
    Check(MarkerStandsAtMark(whole, mark, index));
    last = mark.pos;
  }
  last = 0;
  for (const varlo::cLine& line : whole.lines.entries()) {
    Check(line.start >= last && line.length >= 0 && line.start + line.length <= end);
    last = line.start;
  }
  for (int p = 0; p <= end; p += 1 + end / 16) {
    const varlo::MarkPosition at = whole.PositionInfo(p);
    if (at.picture != nullptr) (void)at.picture->bounds();
    Check(whole.LineOf(p) < whole.lines.used() || whole.lines.used() == 0);
  }
  return 0;
}
