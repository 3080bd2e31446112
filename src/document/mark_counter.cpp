/*
 * Turns marker characters into numbered marks appended to a cMarkList; the running counts hold
 * only if the text comes in reading order.
 */
#include "document/mark_counter.h"

namespace varlo {

void MarkCounter::TextByte(unsigned char c, std::int32_t viewPos, cMarkList& marks) {
  if (c == markers_.glyph) {
    NewGlyph(viewPos, marks);
  } else if (c == markers_.page) {
    Add(marks, viewPos, MarkPage, ++pages_, 0);
  } else if (c == markers_.verso) {
    // recto_ starts true, so an opening verso keeps folio 0; recto, verso, verso gives 1, 1, 2.
    if (!recto_) ++folios_;
    recto_ = false;
    Add(marks, viewPos, MarkFolio, folios_, SideVerso);
  } else if (c == '=' || c == markers_.recto) {
    recto_ = true;
    Add(marks, viewPos, MarkFolio, ++folios_, SideRecto);
  }
  if (pages_ == 0) Add(marks, viewPos, MarkPage, ++pages_, 0);
}

void MarkCounter::NewGlyph(std::int32_t viewPos, cMarkList& marks) {
  Add(marks, viewPos, MarkGlyph, ++glyphs_, SideNone);
}

void MarkCounter::Add(cMarkList& marks, std::int32_t viewPos, int kind, int number, int side) {
  marks.push_back({viewPos, kind, number, side, nullptr});
}

}  // namespace varlo
