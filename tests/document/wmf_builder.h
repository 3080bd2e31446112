// Builds small Windows metafiles for tests: a header, records given as
// function and parameter words, and the end-of-file record; optionally the
// placeable header in front. Also the hex text an RTF picture group holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varlo::testing {

inline constexpr std::uint16_t kStretchDib = 0x0F43;
inline constexpr std::uint16_t kSetWindowExt = 0x020C;

// Gathers records as 16-bit words; Bytes adds the headers and the end record to a copy, so it can
// be called repeatedly.
class WmfBuilder {
 public:
  // The size counts words, including its own two and the function word, low word first: two
  // parameters give 5, 0.
  WmfBuilder& Record(std::uint16_t function, const std::vector<std::uint16_t>& params) {
    records_.push_back(static_cast<std::uint16_t>((params.size() + 3) & 0xFFFF));
    records_.push_back(static_cast<std::uint16_t>((params.size() + 3) >> 16));
    records_.push_back(function);
    records_.insert(records_.end(), params.begin(), params.end());
    return *this;
  }
  // Metafile records hold their parameters in reverse order, so y goes before x.
  WmfBuilder& WindowExt(std::int16_t x, std::int16_t y) {
    return Record(kSetWindowExt, {static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(x)});
  }
  // A 2 x 1 pixel, 24-bit bitmap stretched to `width` x `height`.
  WmfBuilder& StretchDib(std::uint16_t width, std::uint16_t height) {
    // Raster operation 0x00CC0020 (copy the source) low word first, colour usage, source height 1
    // and width 2, source origin, then the target's height, width and origin.
    std::vector<std::uint16_t> p = {0x0020, 0x00CC, 0, 1, 2, 0, 0, height, width, 0, 0};
    // A 40-byte BITMAPINFOHEADER in 20 words; 32-bit fields have their low word first.
    const std::vector<std::uint16_t> info = {40, 0, 2, 0, 1, 0, 1, 24, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    p.insert(p.end(), info.begin(), info.end());
    // Two pixels take 6 bytes, padded to 8 because bitmap rows end on a 4-byte boundary.
    p.insert(p.end(), {0x00FF, 0xFF00, 0x0000, 0x0000});
    return Record(kStretchDib, p);
  }

  [[nodiscard]] std::vector<unsigned char> Bytes(bool placeable = false) const {
    std::vector<std::uint16_t> words;
    if (placeable) {
      words = {0xCDD7, 0x9AC6, 0, 0, 0, 100, 50, 1440, 0, 0, 0};
    }
    // Length in words of header, records and end record, without the placeable header: one
    // WindowExt gives 9 + 5 + 3 = 17.
    const std::uint32_t total = 9 + static_cast<std::uint32_t>(records_.size()) + 3;
    words.insert(words.end(), {1, 9, 0x0300, static_cast<std::uint16_t>(total & 0xFFFF),
                               static_cast<std::uint16_t>(total >> 16), 2, 0, 0, 0});
    words.insert(words.end(), records_.begin(), records_.end());
    words.insert(words.end(), {3, 0, 0});
    std::vector<unsigned char> bytes;
    // Words are split by hand, low byte first, so the result does not depend on the machine's byte
    // order.
    for (const std::uint16_t w : words) {
      bytes.push_back(static_cast<unsigned char>(w & 0xFF));
      bytes.push_back(static_cast<unsigned char>(w >> 8));
    }
    return bytes;
  }

 private:
  std::vector<std::uint16_t> records_;
};

inline std::string ToHexText(const std::vector<unsigned char>& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

}  // namespace varlo::testing
