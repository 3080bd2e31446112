// The marks of a document: where each page, folio (recto or verso) and
// glyph begins, in view positions.
//
// A cMarkList holds the marks in reading order; positions never decrease
// along it. Each mark's marker character stands in the text at the mark's
// position, except the page mark numbered 1 that opens a document whose
// first character is not a page marker: it shares that character's
// position. Only glyph marks carry a picture; the mark owns it.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "document/metafile.h"

namespace varlo {

inline constexpr int MarkPage = 2;
inline constexpr int MarkFolio = 3;
inline constexpr int MarkGlyph = 4;

inline constexpr int SideRecto = 0;
inline constexpr int SideVerso = 1;
inline constexpr int SideNone = -1;  // the side of a glyph mark

struct cMark {
  int pos = 0;
  int kind = 0;
  // Counted from 1 in reading order; a folio can be 0 when a verso marker
  // comes before any recto marker.
  int number = 0;
  // Recto or verso for a folio, 0 for a page, SideNone for a glyph.
  int side = 0;
  std::unique_ptr<cPict> picture;
};

using cMarkList = std::vector<cMark>;

// Where a view position stands: the last page, folio and glyph marks before
// it, 0 for what has no mark yet. `picture` belongs to the document's glyph
// mark and lives as long as that mark.
struct MarkPosition {
  int page = 0;
  int folio = 0;
  int side = 0;
  int glyph = 0;
  const cPict* picture = nullptr;
};

// For a scan that walks a document forward: where each view position stands,
// as cRtf::PositionInfo gives it, in time proportional to the marks passed.
// Positions passed to At must not decrease; the list must outlive the cursor
// and not change under it.
class MarkCursor {
 public:
  explicit MarkCursor(const cMarkList& marks) : marks_(marks) {}

  [[nodiscard]] MarkPosition At(int viewPos);

 private:
  const cMarkList& marks_;
  std::size_t next_ = 0;
  MarkPosition position_;
};

}  // namespace varlo
