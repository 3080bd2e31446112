/*
 * Decodes an uncompressed bitmap held in memory into opaque 32-bit pixels. The header is checked
 * first, then the palette is read or made up, and the room for the rows is checked before any
 * pixel is touched. Pixel relies on these checks and does none on the line it reads.
 */
#include "document/dib.h"

#include <algorithm>
#include <cstdlib>

namespace varlo {
namespace {

constexpr std::size_t kHeaderSize = 40;
constexpr std::int64_t kMaxPixels = 16'000'000;

std::uint32_t Rgb(unsigned red, unsigned green, unsigned blue) {
  return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

constexpr std::uint32_t kBlack = 0xFF000000u;

std::uint32_t PaletteColour(const std::vector<std::uint32_t>& palette, std::size_t index) {
  return index < palette.size() ? palette[index] : kBlack;
}

// The line must hold all bytes up to pixel x, and bits must be one of the depths DecodeDib
// accepts, since 32 is handled as the default.
std::uint32_t Pixel(const unsigned char* line, std::int32_t x, std::uint32_t bits,
                    const std::vector<std::uint32_t>& palette) {
  switch (bits) {
    // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
    case 1: return palette.size() > 1 ? palette[(line[x / 8] >> (7 - x % 8)) & 1] : kBlack;
    case 4: return PaletteColour(palette, (line[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F);
    case 8: return PaletteColour(palette, line[x]);
    case 16: {
      const unsigned value = line[2 * x] | (line[2 * x + 1] << 8);
      // Each 5-bit part is stretched to the full range: 31 gives 255 and 16 gives 131.
      return Rgb(((value >> 10) & 31) * 255 / 31, ((value >> 5) & 31) * 255 / 31, (value & 31) * 255 / 31);
    }
    // The bytes are stored blue, green, red.
    case 24: return Rgb(line[3 * x + 2], line[3 * x + 1], line[3 * x]);
    default: return Rgb(line[4 * x + 2], line[4 * x + 1], line[4 * x]);
  }
}

}  // namespace

std::optional<DibPixels> DecodeDib(std::span<const unsigned char> dib, DibColours colours) {
  // These little-endian reads check no bounds; the offsets used stay within the 40 bytes the next
  // test demands.
  const auto u16 = [&](std::size_t at) { return std::uint32_t(dib[at]) | (std::uint32_t(dib[at + 1]) << 8); };
  const auto u32 = [&](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
  if (dib.size() < kHeaderSize) return std::nullopt;
  const std::uint32_t headerSize = u32(0);
  if (headerSize < kHeaderSize || headerSize > dib.size()) return std::nullopt;
  const auto width = static_cast<std::int32_t>(u32(4));
  const auto rawHeight = static_cast<std::int32_t>(u32(8));
  const std::uint32_t bits = u16(14);
  const std::uint32_t compression = u32(16);
  const std::uint32_t coloursUsed = u32(32);
  if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN || compression != 0) return std::nullopt;
  const bool topDown = rawHeight < 0;
  const std::int64_t height = std::abs(static_cast<std::int64_t>(rawHeight));
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
  // The product is taken in 64 bits, so it cannot overflow; 4000 by 4000 just passes.
  if (static_cast<std::int64_t>(width) * height > kMaxPixels) return std::nullopt;

  std::vector<std::uint32_t> palette;
  std::size_t at = headerSize;
  if (bits <= 8) {
    // Zero colours used stands for the full table, 16 entries at 4 bits.
    const std::size_t count = coloursUsed != 0 ? std::min<std::size_t>(coloursUsed, 256) : (std::size_t{1} << bits);
    for (std::size_t i = 0; i < count; ++i) {
      if (colours == DibColours::PaletteIndices) {
        // With 16 entries, entry 5 becomes 255 * 5 / 15 = 85. A single entry is black, which
        // avoids dividing by zero.
        const auto grey = static_cast<unsigned>(count > 1 ? 255 * i / (count - 1) : 0);
        palette.push_back(Rgb(grey, grey, grey));
        continue;
      }
      if (at + 4 > dib.size()) return std::nullopt;
      palette.push_back(Rgb(dib[at + 2], dib[at + 1], dib[at]));
      at += 4;
    }
    // The 2-byte indices are stepped over unread; the test before the rows catches an end beyond
    // the data.
    if (colours == DibColours::PaletteIndices) at += 2 * count;
  }
  // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes, stored as 16.
  const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  // The first comparison keeps the subtraction from wrapping round, and dividing avoids a product
  // that could overflow.
  if (at > dib.size() || (dib.size() - at) / stride < static_cast<std::size_t>(height)) return std::nullopt;

  DibPixels image{width, static_cast<int>(height), {}};
  image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::int64_t row = 0; row < height; ++row) {
    const unsigned char* line = dib.data() + at + static_cast<std::size_t>(row) * stride;
    const std::int64_t outRow = topDown ? row : height - 1 - row;
    std::uint32_t* out = image.pixels.data() + static_cast<std::size_t>(outRow) * static_cast<std::size_t>(width);
    for (std::int32_t x = 0; x < width; ++x) out[x] = Pixel(line, x, bits, palette);
  }
  return image;
}

}  // namespace varlo
