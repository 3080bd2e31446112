/*
 * Reads width and height straight from the header bytes of a PNG or JPEG. Each size reader first
 * tests the signature, then makes sure that enough bytes remain before it reads a field, since the
 * big-endian helpers index without a check of their own. Both pass what they find through Size,
 * which refuses values unfit for dimensions.
 */
#include "document/image_size.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace varlo {
namespace {

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t BigEndian16(std::span<const unsigned char> b, std::size_t at) {
  return (std::uint32_t{b[at]} << 8) | b[at + 1];
}

std::uint32_t BigEndian32(std::span<const unsigned char> b, std::size_t at) {
  return (BigEndian16(b, at) << 16) | BigEndian16(b, at + 2);
}

// Zero or anything above 2^30 gives no size, so the casts to int cannot overflow.
std::optional<ImageSize> Size(std::uint32_t width, std::uint32_t height) {
  constexpr std::uint32_t kLargest = 1u << 30;
  if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
  return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

// Start-of-frame markers: C0 to CF but for C4 (Huffman tables), C8
// (reserved) and CC (arithmetic coding).
bool IsStartOfFrame(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

bool HasPngSignature(std::span<const unsigned char> bytes) {
  return bytes.size() >= kPngSignature.size() && std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

bool HasJpegSignature(std::span<const unsigned char> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::optional<ImageSize> PngSize(std::span<const unsigned char> bytes) {
  // Signature, chunk length, "IHDR", width, height.
  constexpr std::size_t kIhdrEnd = 8 + 4 + 4 + 8;
  if (!HasPngSignature(bytes) || bytes.size() < kIhdrEnd) return std::nullopt;
  if (!std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR")) return std::nullopt;
  return Size(BigEndian32(bytes, 16), BigEndian32(bytes, 20));
}

std::optional<ImageSize> JpegSize(std::span<const unsigned char> bytes) {
  if (!HasJpegSignature(bytes)) return std::nullopt;
  // Segments after the start of image: FF, marker, a 16-bit length that
  // counts itself, and the segment's bytes.
  std::size_t at = 2;
  // The subtraction cannot wrap: the signature test leaves at least 3 bytes, and the length check
  // before each step keeps `at` within the end.
  while (bytes.size() - at >= 4 && bytes[at] == 0xFF) {
    const unsigned char marker = bytes[at + 1];
    const std::size_t length = BigEndian16(bytes, at + 2);
    if (length < 2) return std::nullopt;
    if (IsStartOfFrame(marker)) {
      // Precision, height, width.
      if (length < 7 || bytes.size() - at < 2 + 7) return std::nullopt;
      return Size(BigEndian16(bytes, at + 7), BigEndian16(bytes, at + 5));
    }
    if (bytes.size() - at - 2 < length) return std::nullopt;
    // The length leaves out only the FF and the marker: a segment at 2 with length 16 ends at 20,
    // where the next FF must stand.
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace varlo
