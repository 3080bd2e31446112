// Device-independent bitmaps, as metafile records carry them (StretchDIB,
// DIBStretchBlt, DIBBitBlt): a BITMAPINFOHEADER, a colour table, and rows
// of 1, 4, 8, 16, 24 or 32 bits per pixel, uncompressed, bottom row first
// unless the height is negative.
//
// `DecodeDib` turns one into pixels, top row first, each 0xFFRRGGBB. It
// never reads outside the bytes it is given: a bitmap whose header, colour
// table or rows do not fit, whose size is not positive or larger than
// 16 million pixels, or that is compressed, gives nothing. A pixel whose
// palette index has no entry is black.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace varlo {

struct DibPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

enum class DibColours : unsigned char {
  // The colour table holds RGB quads.
  Table,
  // The colour table holds 16-bit indices into a palette the picture does
  // not carry: the colours become a grey ramp.
  PaletteIndices,
};

[[nodiscard]] std::optional<DibPixels> DecodeDib(std::span<const unsigned char> dib, DibColours colours);

}  // namespace varlo
