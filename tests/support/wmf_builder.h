// Small Windows metafiles made record by record, for the metafile reader and
// the glyph picture tests: the header, records given as function and
// parameter words, and the end-of-file record; optionally the placeable
// header in front. Also the hex text an RTF picture group holds.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "document/metafile_functions.h"

namespace varlo::test {

using wmf::kSetWindowExt;
using wmf::kStretchDib;

// The hex digits of `bytes`, two a byte, as an RTF picture group holds them.
inline std::string ToHexText(const std::vector<unsigned char>& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

class WmfBuilder {
 public:
  // One record: its function number and parameter words.
  WmfBuilder& Record(std::uint16_t function, const std::vector<std::uint16_t>& params) {
    const auto size = static_cast<std::uint32_t>(params.size() + 3);
    records_.push_back(static_cast<std::uint16_t>(size & 0xFFFF));
    records_.push_back(static_cast<std::uint16_t>(size >> 16));
    records_.push_back(function);
    records_.insert(records_.end(), params.begin(), params.end());
    const bool createsObject = function == wmf::kCreatePenIndirect || function == wmf::kCreateFontIndirect ||
                               function == wmf::kCreateBrushIndirect;
    objects_ += createsObject ? 1 : 0;
    return *this;
  }
  WmfBuilder& Record(std::uint16_t function, std::initializer_list<std::uint16_t> params) {
    return Record(function, std::vector<std::uint16_t>(params));
  }
  // The header's object count is the number of objects the records create,
  // unless a test declares another.
  WmfBuilder& DeclareObjects(std::uint16_t count) {
    declaredObjects_ = count;
    return *this;
  }
  WmfBuilder& WindowExt(std::int16_t x, std::int16_t y) {
    return Record(kSetWindowExt, {static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(x)});
  }
  // A 2 x 1 pixel, 24-bit bitmap stretched to `width` x `height`.
  WmfBuilder& StretchDib(std::uint16_t width, std::uint16_t height) {
    std::vector<std::uint16_t> p = {0x0020, 0x00CC, 0, 1, 2, 0, 0, height, width, 0, 0};
    const std::vector<std::uint16_t> info = {40, 0, 2, 0, 1, 0, 1, 24, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    p.insert(p.end(), info.begin(), info.end());
    p.insert(p.end(), {0x00FF, 0xFF00, 0x0000, 0x0000});
    return Record(kStretchDib, p);
  }

  // The header, the records and the end-of-file record, as bytes.
  [[nodiscard]] std::vector<unsigned char> Bytes(bool placeable = false) const {
    std::vector<std::uint16_t> words;
    if (placeable) words = {0xCDD7, 0x9AC6, 0, 0, 0, 100, 50, 1440, 0, 0, 0};
    const std::uint32_t total = 9 + static_cast<std::uint32_t>(records_.size()) + 3;
    words.insert(words.end(), {1, 9, 0x0300, static_cast<std::uint16_t>(total & 0xFFFF),
                               static_cast<std::uint16_t>(total >> 16), declaredObjects_.value_or(objects_), 0, 0, 0});
    words.insert(words.end(), records_.begin(), records_.end());
    words.insert(words.end(), {3, 0, 0});
    std::vector<unsigned char> bytes;
    for (const std::uint16_t w : words) {
      bytes.push_back(static_cast<unsigned char>(w & 0xFF));
      bytes.push_back(static_cast<unsigned char>(w >> 8));
    }
    return bytes;
  }

  // The picture group of an RTF document holding this metafile.
  [[nodiscard]] std::string RtfPicture(int mappingMode = 1) const {
    return "{\\pict\\wmetafile" + std::to_string(mappingMode) + " " + ToHexText(Bytes()) + "}";
  }

 private:
  std::vector<std::uint16_t> records_;
  std::uint16_t objects_ = 0;
  std::optional<std::uint16_t> declaredObjects_;
};

// A picture `width` by `height` logical units, filled red, with no outline.
inline WmfBuilder RedBlock(int width, int height) {
  WmfBuilder picture;
  picture.WindowExt(static_cast<std::int16_t>(width), static_cast<std::int16_t>(height))
      .Record(wmf::kCreateBrushIndirect, {0, 0x00FF, 0x0000, 0})  // red
      .Record(wmf::kSelectObject, {0})
      .Record(wmf::kCreatePenIndirect, {5, 0, 0, 0, 0})  // null pen
      .Record(wmf::kSelectObject, {1})
      .Record(wmf::kRectangle, {static_cast<std::uint16_t>(height), static_cast<std::uint16_t>(width), 0, 0});
  return picture;
}

}  // namespace varlo::test
