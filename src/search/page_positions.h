// The page and folio in force at any view position of a document, for
// recording occurrences in whatever order they come.
//
// It gives what cRtf::PositionInfo gives for page, folio and side (the
// marks before the position count, a mark at the position does not), in
// logarithmic time after one pass over the marks, where PositionInfo walks
// the marks from the first each time.
#pragma once

#include <cstdint>
#include <vector>

#include "document/mark.h"

namespace varlo {

struct PageFolio {
  int32_t page = 0;
  int32_t folio = 0;
  int32_t side = 0;
  bool operator==(const PageFolio&) const = default;
};

class PagePositions {
 public:
  PagePositions() = default;
  explicit PagePositions(const cMarkList& marks);

  [[nodiscard]] PageFolio At(int32_t viewPos) const;

 private:
  std::vector<int32_t> positions_;  // of the page and folio marks, never decreasing
  std::vector<PageFolio> after_;    // what stands once the mark of the same index is passed
};

}  // namespace varlo
