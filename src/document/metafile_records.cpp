#include "document/metafile_records.h"

#include <algorithm>

#include "document/metafile_functions.h"

namespace varlo {
namespace {

int Signed(std::span<const std::uint16_t> p, std::size_t i) { return static_cast<std::int16_t>(p[i]); }

std::uint32_t DoubleWord(std::span<const std::uint16_t> p, std::size_t i) {
  return p[i] | (std::uint32_t{p[i + 1]} << 16);
}

// The rectangle whose x, y, width and height stand at words `x` down to
// `x - 3`, as metafiles write them last field first.
WmfRect RectDownFrom(std::span<const std::uint16_t> p, std::size_t x) {
  return {Signed(p, x), Signed(p, x - 1), Signed(p, x - 2), Signed(p, x - 3)};
}

BlitRecord Blit(std::span<const std::uint16_t> p, std::size_t dibAt, WmfRect destination, WmfRect source,
                DibColours colours) {
  return {DoubleWord(p, 0), destination, source, RecordBytes(p, dibAt, (p.size() - dibAt) * 2), colours};
}

}  // namespace

std::optional<BlitRecord> DecodeBlit(std::uint16_t function, std::span<const std::uint16_t> p) {
  switch (function) {
    case wmf::kStretchDib:
      // rop, usage, source rectangle, destination rectangle, bitmap
      if (p.size() <= 11) return std::nullopt;
      return Blit(p, 11, RectDownFrom(p, 10), RectDownFrom(p, 6),
                  p[2] == 1 ? DibColours::PaletteIndices : DibColours::Table);
    case wmf::kDibStretchBlt:
      // rop, source rectangle, destination rectangle, bitmap
      if (p.size() <= 10) return std::nullopt;
      return Blit(p, 10, RectDownFrom(p, 9), RectDownFrom(p, 5), DibColours::Table);
    case wmf::kDibBitBlt: {
      // rop, source corner, destination rectangle (the source's size too),
      // bitmap
      if (p.size() <= 8) return std::nullopt;
      const WmfRect destination = RectDownFrom(p, 7);
      return Blit(p, 8, destination, {Signed(p, 3), Signed(p, 2), destination.width, destination.height},
                  DibColours::Table);
    }
    default: return std::nullopt;
  }
}

std::vector<unsigned char> RecordBytes(std::span<const std::uint16_t> words, std::size_t first, std::size_t count) {
  std::vector<unsigned char> bytes;
  const std::size_t available = first < words.size() ? (words.size() - first) * 2 : 0;
  count = std::min(count, available);
  bytes.reserve(count);
  for (std::size_t b = 0; b < count; ++b) {
    const std::uint16_t word = words[first + b / 2];
    bytes.push_back(static_cast<unsigned char>(b % 2 == 0 ? word & 0xFF : word >> 8));
  }
  return bytes;
}

}  // namespace varlo
