// Small Windows metafiles made record by record, for glyph picture tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace varlo::testing {

class WmfBuilder {
 public:
  // One record: its function number and parameter words.
  WmfBuilder& Record(std::uint16_t function, std::initializer_list<std::uint16_t> params) {
    return Record(function, std::vector<std::uint16_t>(params));
  }
  WmfBuilder& Record(std::uint16_t function, const std::vector<std::uint16_t>& params) {
    const auto size = static_cast<std::uint32_t>(params.size() + 3);
    records_.push_back(static_cast<std::uint16_t>(size & 0xFFFF));
    records_.push_back(static_cast<std::uint16_t>(size >> 16));
    records_.push_back(function);
    records_.insert(records_.end(), params.begin(), params.end());
    objects_ += (function == 0x02FA || function == 0x02FB || function == 0x02FC) ? 1 : 0;
    return *this;
  }

  // The header, the records and the end-of-file record, as bytes.
  [[nodiscard]] std::vector<unsigned char> Bytes() const {
    std::vector<std::uint16_t> words = {1, 9, 0x0300, 0, 0, objects_, 0, 0, 0};
    words.insert(words.end(), records_.begin(), records_.end());
    words.insert(words.end(), {3, 0, 0});
    words[3] = static_cast<std::uint16_t>(words.size() & 0xFFFF);
    words[4] = static_cast<std::uint16_t>(words.size() >> 16);
    std::vector<unsigned char> bytes;
    for (const std::uint16_t word : words) {
      bytes.push_back(static_cast<unsigned char>(word & 0xFF));
      bytes.push_back(static_cast<unsigned char>(word >> 8));
    }
    return bytes;
  }

  // The picture group of an RTF document holding this metafile.
  [[nodiscard]] std::string RtfPicture(int mappingMode = 1) const {
    static const char kDigits[] = "0123456789abcdef";
    std::string group = "{\\pict\\wmetafile" + std::to_string(mappingMode) + " ";
    for (const unsigned char byte : Bytes()) {
      group += kDigits[byte >> 4];
      group += kDigits[byte & 0x0F];
    }
    return group + "}";
  }

 private:
  std::vector<std::uint16_t> records_;
  std::uint16_t objects_ = 0;
};

// A picture `width` by `height` logical units, filled red, with no outline.
inline WmfBuilder RedBlock(int width, int height) {
  WmfBuilder picture;
  picture.Record(0x020C, {static_cast<std::uint16_t>(height), static_cast<std::uint16_t>(width)})  // SetWindowExt
      .Record(0x02FC, {0, 0x00FF, 0x0000, 0})                                                   // red brush
      .Record(0x012D, {0})
      .Record(0x02FA, {5, 0, 0, 0, 0})  // null pen
      .Record(0x012D, {1})
      .Record(0x041B, {static_cast<std::uint16_t>(height), static_cast<std::uint16_t>(width), 0, 0});  // Rectangle
  return picture;
}

}  // namespace varlo::testing
