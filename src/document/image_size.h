// The pixel size that a PNG or JPEG picture declares in its header, read
// without decoding the image (the desktop's image readers draw it), and the
// signatures that tell the two formats.
//
// Every reader stays inside the bytes it is given; a header that is cut
// short or malformed gives no size.
#pragma once

#include <optional>
#include <span>

namespace varlo {

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The eight bytes every PNG file begins with.
[[nodiscard]] bool HasPngSignature(std::span<const unsigned char> bytes);
// A start-of-image marker followed by the next marker's FF.
[[nodiscard]] bool HasJpegSignature(std::span<const unsigned char> bytes);

// From the IHDR chunk that follows the signature.
[[nodiscard]] std::optional<ImageSize> PngSize(std::span<const unsigned char> bytes);
// From the first start-of-frame segment.
[[nodiscard]] std::optional<ImageSize> JpegSize(std::span<const unsigned char> bytes);

}  // namespace varlo
