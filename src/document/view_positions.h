// Translation between the two kinds of position in a document's plain text.
//
// A text index is a byte offset in the text. A view position counts every
// line feed (10) and carriage return (13) before it as 2 and every other
// byte as 1, so the view position of text index k is k plus the number of
// line breaks before k. Marks, lines, the caret and target occurrences are
// in view positions; contexts and extracts are in text indices. A widget
// that shows each line break as one character has its own positions equal to
// text indices, so the same translation serves it.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace varlo {

[[nodiscard]] constexpr bool IsLineBreakByte(unsigned char c) { return c == '\n' || c == '\r'; }

// The line breaks among `bytes`.
[[nodiscard]] std::size_t CountLineBreaks(std::string_view bytes);

// View positions one byte covers.
[[nodiscard]] constexpr int ViewWidth(unsigned char c) { return IsLineBreakByte(c) ? 2 : 1; }

// For a scan that walks a text forward: the view position of each index it
// reaches, in time proportional to the distance walked. Indices passed to
// ViewAt must not decrease; `text` must outlive the cursor.
class ViewPositionCursor {
 public:
  explicit ViewPositionCursor(std::string_view text) : text_(text) {}

  // `index` may be the text's size (the position just after its last byte).
  [[nodiscard]] int ViewAt(std::size_t index);

 private:
  std::string_view text_;
  std::size_t index_ = 0;
  int view_ = 0;
};

// Both ways at random, in logarithmic time, after one pass over the text.
// It keeps the indices of the text's line breaks, not the text.
class ViewPositionIndex {
 public:
  explicit ViewPositionIndex(std::string_view text);

  // `index` at or past the end gives the position just after the last byte.
  [[nodiscard]] int ViewOf(std::size_t index) const;
  // The index of the byte whose view positions include `viewPos` (the second
  // position of a line break gives the break itself); 0 for a negative
  // position and the text's size for one past the last byte.
  [[nodiscard]] std::size_t IndexOf(int viewPos) const;

 private:
  std::size_t size_;
  std::vector<std::size_t> breaks_;
};

}  // namespace varlo
