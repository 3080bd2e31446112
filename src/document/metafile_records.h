// Metafile records decoded into what they say, before anything plays them.
// Each decoder reads only the parameter words it is given, and gives
// nothing for a record too short for its fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "document/dib.h"

namespace varlo {

// A rectangle in the metafile's logical coordinates; a negative width or
// height flips it.
struct WmfRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// StretchDIB, DIBStretchBlt and DIBBitBlt: a bitmap drawn from `source`
// (in bitmap pixels, rows counted from the bottom) into `destination`.
struct BlitRecord {
  std::uint32_t rasterOperation = 0;
  WmfRect destination;
  WmfRect source;
  std::vector<unsigned char> dib;
  DibColours colours = DibColours::Table;
};

// The record as a blit, or nothing when it is none or too short.
[[nodiscard]] std::optional<BlitRecord> DecodeBlit(std::uint16_t function, std::span<const std::uint16_t> params);

// `count` bytes of the parameter words from word `first` on, low byte
// first, as far as the words hold them.
[[nodiscard]] std::vector<unsigned char> RecordBytes(std::span<const std::uint16_t> words, std::size_t first,
                                                     std::size_t count);

}  // namespace varlo
