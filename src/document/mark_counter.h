// The numbering of a document's marks in reading order, shared by the
// readers so that every way of reading a document numbers its pages, folios
// and glyphs alike.
//
// A page marker opens the next page; a recto marker (or "=") the next
// folio's recto; a verso marker the verso of the folio whose recto came
// before it, or of the next folio after another verso; a glyph marker the
// next glyph. A document's first character opens page 1 unless it is a page
// marker itself, with its own mark, if it is a marker, placed first.
#pragma once

#include <cstdint>

#include "document/mark.h"
#include "document/marker_chars.h"

namespace varlo {

class MarkCounter {
 public:
  explicit MarkCounter(const MarkerChars& markers) : markers_(markers) {}

  // The marks that the text byte `c` makes at `viewPos`.
  void TextByte(unsigned char c, std::int32_t viewPos, cMarkList& marks);
  // A glyph mark with no marker of its own before it.
  void NewGlyph(std::int32_t viewPos, cMarkList& marks);

  [[nodiscard]] std::int32_t pages() const { return pages_; }

 private:
  static void Add(cMarkList& marks, std::int32_t viewPos, int kind, int number, int side);

  const MarkerChars markers_;
  std::int32_t pages_ = 0;
  std::int32_t folios_ = 0;
  std::int32_t glyphs_ = 0;
  bool recto_ = true;
};

}  // namespace varlo
