/*
 * Converts between text indices and view positions, either by stepping forward from the last index
 * asked for or by binary search over the stored line breaks.
 */
#include "document/view_positions.h"

#include <algorithm>

#include "base/simd/byte_count.h"

namespace varlo {

std::size_t CountLineBreaks(std::string_view bytes) { return simd::CountEither(bytes, '\n', '\r'); }

int ViewPositionCursor::ViewAt(std::size_t index) {
  index = std::min(index, text_.size());
  for (; index_ < index; ++index_) view_ += ViewWidth(static_cast<unsigned char>(text_[index_]));
  return view_;
}

ViewPositionIndex::ViewPositionIndex(std::string_view text) : size_(text.size()) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsLineBreakByte(static_cast<unsigned char>(text[i]))) breaks_.push_back(i);
  }
}

int ViewPositionIndex::ViewOf(std::size_t index) const {
  index = std::min(index, size_);
  // Counts the breaks strictly before `index`: in "a\nb", index 1 (the break) gives 1 and index 2
  // gives 2 + 1 = 3.
  const auto before = std::lower_bound(breaks_.begin(), breaks_.end(), index) - breaks_.begin();
  return static_cast<int>(index + static_cast<std::size_t>(before));
}

std::size_t ViewPositionIndex::IndexOf(int viewPos) const {
  if (viewPos <= 0) return 0;
  const auto v = static_cast<std::size_t>(viewPos);
  // Break k stands at view position breaks_[k] + k; count those before v.
  std::size_t lo = 0;
  std::size_t hi = breaks_.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (breaks_[mid] + mid < v) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  // `v` may be the second position of the last break counted: in "a\nb", 2 gives index 1, while 3
  // falls through to 3 - 1 = 2.
  if (lo > 0 && breaks_[lo - 1] + lo == v) return breaks_[lo - 1];
  return std::min(v - lo, size_);
}

}  // namespace varlo
