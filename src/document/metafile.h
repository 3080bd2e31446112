// Glyph pictures: the Windows metafiles (WMF) that transcriptions paste
// after a glyph marker, parsed into records, and the cPict a glyph mark owns.
//
// `Metafile` reads the bytes of a WMF, with or without the placeable header
// that precedes it in .wmf files, into its records: the function number and
// the 16-bit parameter words of each, in file order, up to the end-of-file
// record (which is not listed). It never reads outside the bytes it is given.
// A metafile is valid when its header is a WMF header (type 1 or 2, header
// size 9 words) and every record up to the end-of-file record, or up to the
// last whole record header when that record is missing, declares at least
// its own 3-word header and fits in the bytes. An invalid metafile has no
// records.
//
// `cPict` is what an RTF picture group becomes. For a metafile: the N of
// \wmetafileN (the mapping mode), \picw and \pich, and the metafile
// decoded from the group's hex text. Its bounds, in pixels at 96 dots per
// inch, are what the glyph area scales and draws into:
// - mapping modes MM_ISOTROPIC (7) and MM_ANISOTROPIC (8) with a width and
//   height that give at least one pixel each: (0, 0, width * 96 / 2540,
//   height * 96 / 2540), since \picw and \pich are then in hundredths of a
//   millimetre;
// - otherwise: (0, 0, x, y) from the metafile's first SetWindowExt record,
//   taken without sign (a flipped window is still that large);
// - otherwise the goal size, \picwgoal by \pichgoal in twips, when both are
//   positive;
// - (0, 0, 0, 0) when none applies or the metafile is invalid.
// For a PNG or JPEG picture (\pngblip, \jpegblip) the bytes are kept for
// the desktop's image readers; it is valid when its header gives its size.
// Its bounds are the goal size when there is one, else \picw by \pich
// (pixels for a bitmap) when both are positive, else the image's own size.
// A PNG or JPEG picture whose bytes do not begin with its format's
// signature is not kept: the glyph shows nothing, as for other kinds.
// The hex text is read two digits to a byte; characters that are not hex
// digits are passed over and a last digit without a partner is dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace varlo {

class Metafile {
 public:
  struct Record {
    std::uint16_t function = 0;
    // Where the record's parameter words stand in the metafile's word store.
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };

  Metafile() = default;
  explicit Metafile(std::span<const unsigned char> bytes);

  [[nodiscard]] bool valid() const { return valid_; }
  // From the header: how many objects (pens, brushes, fonts ...) the player
  // must be ready to hold at once.
  [[nodiscard]] int objectCount() const { return objectCount_; }
  [[nodiscard]] const std::vector<Record>& records() const { return records_; }
  [[nodiscard]] std::span<const std::uint16_t> ParamsOf(const Record& record) const;

 private:
  bool valid_ = false;
  int objectCount_ = 0;
  std::vector<Record> records_;
  std::vector<std::uint16_t> words_;
};

struct PictBounds {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

enum class PictFormat : unsigned char { Metafile, Png, Jpeg, NotKept };

// What the picture group says of its picture besides the data.
struct PictHeader {
  PictFormat format = PictFormat::Metafile;
  // The mapping mode of a metafile.
  int kind = 0;
  int width = 0;
  int height = 0;
  int widthGoal = 0;
  int heightGoal = 0;
};

class cPict {
 public:
  static constexpr int kIsotropic = 7;
  static constexpr int kAnisotropic = 8;

  cPict(const PictHeader& header, std::string_view hexText);
  // A metafile of mapping mode `kind`.
  cPict(int kind, int width, int height, std::string_view hexText);

  [[nodiscard]] PictFormat format() const { return header_.format; }
  // Whether a glyph takes this picture: every metafile, and the images that
  // carry their format's signature.
  [[nodiscard]] bool kept() const { return kept_; }
  [[nodiscard]] int kind() const { return header_.kind; }
  [[nodiscard]] int width() const { return header_.width; }
  [[nodiscard]] int height() const { return header_.height; }
  // Bytes decoded from the hex text.
  [[nodiscard]] std::size_t byteCount() const { return byteCount_; }
  [[nodiscard]] bool valid() const { return valid_; }
  [[nodiscard]] const PictBounds& bounds() const { return bounds_; }
  [[nodiscard]] std::size_t recordCount() const { return metafile_.records().size(); }
  [[nodiscard]] const Metafile& metafile() const { return metafile_; }
  // The bytes of a PNG or JPEG picture; empty for a metafile.
  [[nodiscard]] const std::vector<unsigned char>& imageBytes() const { return imageBytes_; }

 private:
  void ReadMetafile(const std::vector<unsigned char>& bytes);
  void ReadImage(std::vector<unsigned char> bytes);

  PictHeader header_;
  bool kept_ = true;
  bool valid_ = false;
  std::size_t byteCount_ = 0;
  Metafile metafile_;
  std::vector<unsigned char> imageBytes_;
  PictBounds bounds_;
};

// The bytes of a picture's hex text, read as the header above says.
[[nodiscard]] std::vector<unsigned char> DecodeHexText(std::string_view hexText);

}  // namespace varlo
