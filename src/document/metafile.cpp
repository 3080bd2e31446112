/*
 * Decodes a picture's hex text to bytes, then either splits them into metafile records or keeps
 * them as PNG or JPEG data, and settles the picture's bounds in pixels. The cPict constructor
 * picks the path from the header's format. Metafile copies the parameters of its records into one
 * word array, where each record holds a first index and a count that ParamsOf turns back into a
 * span.
 */
#include "document/metafile.h"

#include <cstdlib>

#include "base/byte_classes.h"
#include "document/image_size.h"
#include "document/metafile_functions.h"

namespace varlo {
namespace {

constexpr std::size_t kPlaceableSize = 22;
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kHeaderSize = 18;
constexpr std::size_t kRecordHeaderSize = 6;

std::uint16_t Word(std::span<const unsigned char> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t DoubleWord(std::span<const unsigned char> b, std::size_t at) {
  return Word(b, at) | (static_cast<std::uint32_t>(Word(b, at + 2)) << 16);
}

// Pixels at 96 dots per inch for hundredths of a millimetre.
int HimetricToPixels(int v) { return static_cast<int>(static_cast<long long>(v) * 96 / 2540); }

// Pixels at 96 dots per inch for twips.
int TwipsToPixels(int v) { return static_cast<int>(static_cast<long long>(v) * 96 / 1440); }

PictBounds Bounds(int width, int height) { return {0, 0, width, height}; }

bool HasGoal(const PictHeader& header) { return header.widthGoal > 0 && header.heightGoal > 0; }

PictBounds GoalBounds(const PictHeader& header) {
  return Bounds(TwipsToPixels(header.widthGoal), TwipsToPixels(header.heightGoal));
}

}  // namespace

Metafile::Metafile(std::span<const unsigned char> bytes) {
  std::size_t at = 0;
  // The placeable header is optional; without its key the standard header is read from the first
  // byte.
  if (bytes.size() >= kPlaceableSize && DoubleWord(bytes, 0) == kPlaceableKey) at = kPlaceableSize;
  if (bytes.size() - at < kHeaderSize) return;
  const std::uint16_t type = Word(bytes, at);
  const std::uint16_t headerWords = Word(bytes, at + 2);
  if ((type != 1 && type != 2) || headerWords != kHeaderSize / 2) return;
  objectCount_ = Word(bytes, at + 10);
  at += kHeaderSize;

  while (bytes.size() - at >= kRecordHeaderSize) {
    const std::uint64_t sizeWords = DoubleWord(bytes, at);
    const std::uint16_t function = Word(bytes, at + 4);
    // A size below 3 words could not cover the record's own header, and a size of 0 would keep the
    // loop in place. The 64-bit type keeps the doubling from wrapping. One bad record discards
    // those already read.
    if (sizeWords < kRecordHeaderSize / 2 || sizeWords * 2 > bytes.size() - at) {
      records_.clear();
      words_.clear();
      objectCount_ = 0;
      return;
    }
    if (function == wmf::kEof) break;
    const auto count = static_cast<std::uint32_t>(sizeWords - kRecordHeaderSize / 2);
    records_.push_back({function, static_cast<std::uint32_t>(words_.size()), count});
    for (std::size_t w = 0; w < count; ++w) {
      words_.push_back(Word(bytes, at + kRecordHeaderSize + 2 * w));
    }
    at += static_cast<std::size_t>(sizeWords * 2);
  }
  // Reached at the end record or when fewer than 6 bytes remain, so a missing end record is
  // accepted.
  valid_ = true;
}

// The span points into words_, so it must not outlive this Metafile.
std::span<const std::uint16_t> Metafile::ParamsOf(const Record& record) const {
  return std::span<const std::uint16_t>(words_).subspan(record.first, record.count);
}

std::vector<unsigned char> DecodeHexText(std::string_view hexText) {
  std::vector<unsigned char> bytes;
  bytes.reserve(hexText.size() / 2);
  int high = -1;
  for (const char ch : hexText) {
    const int digit = HexDigitValue(static_cast<unsigned char>(ch));
    // Skipped characters do not break a pair: "4", newline, "1" still gives 0x41. A last digit
    // without a partner is dropped.
    if (digit < 0) continue;
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<unsigned char>(high * 16 + digit));
      high = -1;
    }
  }
  return bytes;
}

cPict::cPict(const PictHeader& header, std::string_view hexText) : header_(header) {
  std::vector<unsigned char> bytes = DecodeHexText(hexText);
  byteCount_ = bytes.size();
  if (header.format == PictFormat::Metafile) {
    ReadMetafile(bytes);
  } else {
    ReadImage(std::move(bytes));
  }
}

cPict::cPict(int kind, int width, int height, std::string_view hexText)
    : cPict(PictHeader{PictFormat::Metafile, kind, width, height, 0, 0}, hexText) {}

void cPict::ReadMetafile(const std::vector<unsigned char>& bytes) {
  metafile_ = Metafile(bytes);
  valid_ = metafile_.valid();
  if (!valid_) return;

  const int kind = header_.kind;
  const int width = HimetricToPixels(header_.width);
  const int height = HimetricToPixels(header_.height);
  // Tested after conversion, so a width of 26 hundredths of a millimetre, which comes to 0 pixels,
  // falls through to the window extent.
  if ((kind == kIsotropic || kind == kAnisotropic) && width > 0 && height > 0) {
    bounds_ = Bounds(width, height);
    return;
  }
  for (const Metafile::Record& record : metafile_.records()) {
    const auto params = metafile_.ParamsOf(record);
    if (record.function != wmf::kSetWindowExt || params.size() < 2) continue;
    // The record holds y before x.
    bounds_ = Bounds(std::abs(static_cast<std::int16_t>(params[1])), std::abs(static_cast<std::int16_t>(params[0])));
    return;
  }
  if (HasGoal(header_)) bounds_ = GoalBounds(header_);
}

void cPict::ReadImage(std::vector<unsigned char> bytes) {
  const bool png = header_.format == PictFormat::Png;
  // kept_ needs only the signature, valid_ also a readable size, so an image with a damaged header
  // keeps its bytes but is not valid.
  kept_ = png ? HasPngSignature(bytes) : HasJpegSignature(bytes);
  if (!kept_) return;
  const std::optional<ImageSize> size = png ? PngSize(bytes) : JpegSize(bytes);
  imageBytes_ = std::move(bytes);
  valid_ = size.has_value();
  if (!valid_) return;
  // The goal size comes first, then the header's own size, and the image's pixels last; a goal of
  // 2880 by 1440 twips gives 192 by 96.
  if (HasGoal(header_)) {
    bounds_ = GoalBounds(header_);
  } else if (header_.width > 0 && header_.height > 0) {
    bounds_ = Bounds(header_.width, header_.height);
  } else {
    bounds_ = Bounds(size->width, size->height);
  }
}

}  // namespace varlo
