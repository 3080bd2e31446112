// The line table of a document: one entry per paragraph, in view positions.
//
// Entry i is line i: where the paragraph starts and how many view positions
// it covers, without its paragraph break; a line break inside it adds 2 to
// its length. Starts never decrease along the table. Lengths are 32-bit, so
// a paragraph of any size keeps its true length. The reader adds, at the end
// of a document, one more entry for its last line (see rtf_reader.h).
#pragma once

#include <cstddef>
#include <vector>

namespace varlo {

struct cLine {
  int start = 0;
  int length = 0;
};

class cLines {
 public:
  void Add(int start, int length) { entries_.push_back({start, length}); }
  void Clear() { entries_ = {}; }

  [[nodiscard]] int used() const { return static_cast<int>(entries_.size()); }
  [[nodiscard]] const cLine& operator[](int i) const { return entries_[static_cast<std::size_t>(i)]; }
  [[nodiscard]] const std::vector<cLine>& entries() const { return entries_; }

  // The index of the last entry whose start is at most `viewPos`; 0 when
  // there is none.
  [[nodiscard]] int LineOf(int viewPos) const;

 private:
  std::vector<cLine> entries_;
};

}  // namespace varlo
