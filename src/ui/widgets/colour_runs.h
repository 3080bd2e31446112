// Which stretches of a pane's text are red and which black.
//
// One colour is the base of the whole text; the runs, kept disjoint, sorted
// and never adjacent, are where the other colour stands. Painting a range
// costs O(log n) plus the runs it swallows, so thousands of occurrences are
// coloured in one pass without touching the text itself. Positions are
// widget positions (plain text indices).
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "document/text_pane.h"

namespace varlo {

class ColourRuns {
 public:
  // Every position takes `colour`.
  void Reset(TextColour colour);
  // Positions [start, end) take `colour`.
  void Paint(int start, int end, TextColour colour);

  [[nodiscard]] TextColour Base() const { return base_; }
  [[nodiscard]] TextColour At(int position) const;
  // The runs of the colour other than the base that meet [from, to), as
  // [start, end) pairs in ascending order.
  [[nodiscard]] std::vector<std::pair<int, int>> OtherWithin(int from, int to) const;
  [[nodiscard]] bool Empty() const { return runs_.empty(); }

 private:
  void Add(int start, int end);
  void Remove(int start, int end);

  TextColour base_ = TextColour::Black;
  std::map<int, int> runs_;  // start -> end
};

}  // namespace varlo
