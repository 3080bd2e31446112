#include "search/page_positions.h"

#include <algorithm>

namespace varlo {

PagePositions::PagePositions(const cMarkList& marks) {
  PageFolio now;
  for (const cMark& mark : marks) {
    if (mark.kind == MarkPage) {
      now.page = mark.number;
    } else if (mark.kind == MarkFolio) {
      now.folio = mark.number;
      now.side = mark.side;
    } else {
      continue;
    }
    positions_.push_back(mark.pos);
    after_.push_back(now);
  }
}

PageFolio PagePositions::At(int32_t viewPos) const {
  const auto passed = std::lower_bound(positions_.begin(), positions_.end(), viewPos);
  if (passed == positions_.begin()) return {};
  return after_[static_cast<std::size_t>(passed - positions_.begin()) - 1];
}

}  // namespace varlo
