#include "document/mark.h"

namespace varlo {

MarkPosition MarkCursor::At(int viewPos) {
  for (; next_ < marks_.size() && marks_[next_].pos < viewPos; ++next_) {
    const cMark& mark = marks_[next_];
    switch (mark.kind) {
      case MarkPage: position_.page = mark.number; break;
      case MarkFolio:
        position_.folio = mark.number;
        position_.side = mark.side;
        break;
      case MarkGlyph:
        position_.glyph = mark.number;
        position_.picture = mark.picture.get();
        break;
      default: break;
    }
  }
  return position_;
}

}  // namespace varlo
