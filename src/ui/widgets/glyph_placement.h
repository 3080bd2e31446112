// Where a glyph picture is drawn in the glyph area.
//
// The picture keeps its own bounds and is never enlarged. When it does not
// fit the area less 2 pixels on each side, its right and bottom edges are
// scaled by the smaller of the two ratios and truncated toward zero; its
// left and top edges are not scaled. The frame is then moved 2 pixels right
// and down. A picture whose right or bottom edge is 0 or less has no size to
// scale and is not drawn.
#pragma once

#include <optional>

namespace varlo {

struct GlyphFrame {
  int left = 0;
  int top = 0;
  int right = 0;  // exclusive, like a picture's bounds
  int bottom = 0;

  friend bool operator==(const GlyphFrame&, const GlyphFrame&) = default;
};

[[nodiscard]] std::optional<GlyphFrame> PlaceGlyph(int areaWidth, int areaHeight, GlyphFrame bounds);

}  // namespace varlo
