// The page and folio in force at view positions of a document, for
// recording occurrences.
//
// It gives what cRtf::PositionInfo gives for page, folio and side (the
// marks before the position count, a mark at the position does not),
// read from the document's marks, which must outlive it. A scan reads them
// through a cursor of its own: occurrences come mostly in text order, and
// the cursor moves on over the marks passed since the last one.
#pragma once

#include <cstdint>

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
  // Positions of a text without marks.
  PagePositions();
  explicit PagePositions(const cMarkList& marks) : marks_(&marks) {}

  class Cursor {
   public:
    explicit Cursor(const cMarkList& marks) : marks_(marks) {}
    [[nodiscard]] PageFolio At(int32_t viewPos) {
      const MarkPosition at = marks_.At(viewPos);
      return {at.page, at.folio, at.side};
    }

   private:
    MarkCursor marks_;
  };

  [[nodiscard]] Cursor Walk() const { return Cursor(*marks_); }

 private:
  const cMarkList* marks_;
};

}  // namespace varlo
