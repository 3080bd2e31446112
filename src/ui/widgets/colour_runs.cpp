/*
 * Colours ranges of text by editing a sorted map from run start to run end, which holds only the
 * stretches not in the base colour. Paint sends the base colour to Remove and the other colour to
 * Add. Because neither leaves overlapping runs, At and OtherWithin need to look back at just one
 * run before the position.
 */
#include "ui/widgets/colour_runs.h"

#include <algorithm>

namespace varlo {

void ColourRuns::Reset(TextColour colour) {
  base_ = colour;
  runs_.clear();
}

void ColourRuns::Paint(int start, int end, TextColour colour) {
  if (start >= end) return;
  if (colour == base_) {
    Remove(start, end);
  } else {
    Add(start, end);
  }
}

TextColour ColourRuns::At(int position) const {
  auto it = runs_.upper_bound(position);
  if (it != runs_.begin() && std::prev(it)->second > position) {
    return base_ == TextColour::Black ? TextColour::Red : TextColour::Black;
  }
  return base_;
}

std::vector<std::pair<int, int>> ColourRuns::OtherWithin(int from, int to) const {
  std::vector<std::pair<int, int>> found;
  auto it = runs_.upper_bound(from);
  if (it != runs_.begin() && std::prev(it)->second > from) --it;
  for (; it != runs_.end() && it->first < to; ++it) found.emplace_back(it->first, it->second);
  return found;
}

void ColourRuns::Add(int start, int end) {
  // Swallow every run that overlaps or touches [start, end).
  auto it = runs_.upper_bound(start);
  // Touching counts here: with runs [2, 5) and [8, 10), adding [5, 8) leaves one run, [2, 10).
  if (it != runs_.begin() && std::prev(it)->second >= start) --it;
  while (it != runs_.end() && it->first <= end) {
    start = std::min(start, it->first);
    end = std::max(end, it->second);
    it = runs_.erase(it);
  }
  runs_.emplace(start, end);
}

void ColourRuns::Remove(int start, int end) {
  auto it = runs_.upper_bound(start);
  if (it != runs_.begin() && std::prev(it)->second > start) --it;
  while (it != runs_.end() && it->first < end) {
    // Copied because the erase destroys the entry; removing [4, 6) from [2, 10) then puts back [2,
    // 4) and [6, 10).
    const auto [runStart, runEnd] = *it;
    it = runs_.erase(it);
    if (runStart < start) runs_.emplace(runStart, start);
    if (runEnd > end) {
      runs_.emplace(end, runEnd);
      break;
    }
  }
}

}  // namespace varlo
