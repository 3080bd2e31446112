#include "ui/widgets/view_position_map.h"

#include <algorithm>

namespace varlo {

void ViewPositionMap::Append(std::string_view text) {
  int view = ViewLength();
  for (const char c : text) {
    if (c == '\n' || c == '\r') {
      breakViews_.push_back(view);
      view += 2;
    } else {
      ++view;
    }
  }
  widgetLength_ += static_cast<int>(text.size());
}

int ViewPositionMap::ToWidget(int view) const {
  // Breaks that end at or before `view` each count one position too many.
  const auto after = std::lower_bound(breakViews_.begin(), breakViews_.end(), view - 1);
  const int whole = static_cast<int>(after - breakViews_.begin());
  const bool insideBreak = after != breakViews_.end() && *after == view - 1;
  return view - whole - (insideBreak ? 1 : 0);
}

int ViewPositionMap::ToView(int widget) const {
  // The text index of break i is its view position less i, which grows with
  // i as well: count the breaks standing before `widget`.
  int low = 0;
  int high = static_cast<int>(breakViews_.size());
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (breakViews_[middle] - middle < widget) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return widget + low;
}

}  // namespace varlo
