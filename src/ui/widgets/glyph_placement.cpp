/*
 * Fits a picture's frame into an area by shrinking its far edges where needed and then shifting it
 * by the margin.
 */
#include "ui/widgets/glyph_placement.h"

#include <algorithm>

namespace varlo {

std::optional<GlyphFrame> PlaceGlyph(int areaWidth, int areaHeight, GlyphFrame bounds) {
  if (bounds.right <= 0 || bounds.bottom <= 0) return std::nullopt;
  const double sx = static_cast<double>(areaWidth - 4) / bounds.right;
  const double sy = static_cast<double>(areaHeight - 4) / bounds.bottom;
  if (sx < 1 || sy < 1) {
    // With a 104 by 54 area and both edges at 200, sx is 0.5 and sy 0.25, so both edges become 50,
    // and 52 after the shift.
    const double f = std::min(sx, sy);
    bounds.right = static_cast<int>(bounds.right * f);
    bounds.bottom = static_cast<int>(bounds.bottom * f);
  }
  return GlyphFrame{bounds.left + 2, bounds.top + 2, bounds.right + 2, bounds.bottom + 2};
}

}  // namespace varlo
