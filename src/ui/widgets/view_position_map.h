// Translation between view positions and the positions of a text widget.
//
// In a view position every line feed and carriage return of the plain text
// counts 2 and every other byte 1; the widget shows each of those breaks as
// one character, so its positions are plain text indices. The map keeps the
// view position of every break, in ascending order, and answers each
// translation with one binary search.
//
// Invariants: ToView(ToWidget(v)) == v for every v that does not fall
// inside a break; a view position inside a break (the second of its two)
// stands for the break itself. Positions past the end translate as if the
// text went on without breaks.
#pragma once

#include <string_view>
#include <vector>

namespace varlo {

class ViewPositionMap {
 public:
  void Clear() {
    breakViews_.clear();
    widgetLength_ = 0;
  }
  // Extends the map by `text`, which the widget shows after what it holds.
  void Append(std::string_view text);

  [[nodiscard]] int ToWidget(int view) const;
  [[nodiscard]] int ToView(int widget) const;

  [[nodiscard]] int ViewLength() const { return widgetLength_ + static_cast<int>(breakViews_.size()); }

 private:
  std::vector<int> breakViews_;
  int widgetLength_ = 0;
};

}  // namespace varlo
