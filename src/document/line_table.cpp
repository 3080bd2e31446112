#include "document/line_table.h"

#include <algorithm>

namespace varlo {

int cLines::LineOf(int viewPos) const {
  const auto after = std::upper_bound(entries_.begin(), entries_.end(), viewPos,
                                      [](int p, const cLine& line) { return p < line.start; });
  if (after == entries_.begin()) return 0;
  return static_cast<int>(after - entries_.begin()) - 1;
}

}  // namespace varlo
