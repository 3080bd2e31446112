/*
 * Builds Windows metafiles with WmfBuilder, damages some of them, and checks what Metafile reads
 * and what bounds cPict works out. Metafile splits the bytes into records, whose parameters are
 * fetched through ParamsOf; cPict takes the same bytes as hex text together with a mapping mode
 * and a size. Bytes that are no metafile leave an object that is not valid and has no records or
 * bounds, rather than an error to catch.
 */
#include "document/metafile.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/wmf_builder.h"

namespace varlo {
namespace {

using test::ToHexText;
using test::WmfBuilder;

TEST(Metafile, ReadsRecordsWithTheirParameters) {
  const auto bytes = WmfBuilder().DeclareObjects(2).WindowExt(20, 30).StretchDib(20, 30).Bytes();
  const Metafile metafile(bytes);
  ASSERT_TRUE(metafile.valid());
  EXPECT_EQ(metafile.objectCount(), 2);
  // The end-of-file record that closes the bytes is not listed.
  ASSERT_EQ(metafile.records().size(), 2u);
  const auto& windowExt = metafile.records()[0];
  EXPECT_EQ(windowExt.function, test::kSetWindowExt);
  // A metafile stores parameters in reverse order of the call, so the height of 30 comes before
  // the width of 20.
  EXPECT_EQ(std::vector<std::uint16_t>(metafile.ParamsOf(windowExt).begin(), metafile.ParamsOf(windowExt).end()),
            (std::vector<std::uint16_t>{30, 20}));
  const auto& dib = metafile.records()[1];
  EXPECT_EQ(dib.function, test::kStretchDib);
  const auto params = metafile.ParamsOf(dib);
  // Eleven words of drawing parameters, then the info header of 40 bytes or 20 words, then four
  // more words: 11 + 20 + 4 = 35. Word 31 is thus the first one behind the header.
  ASSERT_EQ(params.size(), 35u);
  EXPECT_EQ(params[7], 30);   // destination height
  EXPECT_EQ(params[8], 20);   // destination width
  EXPECT_EQ(params[11], 40);  // size of the bitmap's info header
  EXPECT_EQ(params[31], 0x00FF);
}

TEST(Metafile, AcceptsThePlaceableHeader) {
  const Metafile metafile(WmfBuilder().WindowExt(5, 6).Bytes(true));
  ASSERT_TRUE(metafile.valid());
  ASSERT_EQ(metafile.records().size(), 1u);
  // Parameter 1 is the width. It comes out as 5 only if the records are read from behind the
  // placeable header.
  EXPECT_EQ(metafile.ParamsOf(metafile.records()[0])[1], 5);
}

TEST(Metafile, RejectsWhatIsNoMetafile) {
  auto badType = WmfBuilder().Bytes();
  // The low byte of the type word, which is 1 or 2 in a metafile.
  badType[0] = 3;
  auto badHeaderSize = WmfBuilder().Bytes();
  // The header's own size in words, which has to be 9.
  badHeaderSize[2] = 8;
  auto overlong = WmfBuilder().WindowExt(1, 1).Bytes();
  // The header is 9 words, or 18 bytes, so byte 18 is the low byte of the first record's size.
  overlong[18] = 0x40;  // the first record claims 64 words
  auto tooShort = WmfBuilder().WindowExt(1, 1).Bytes();
  tooShort[18] = 2;  // less than its own header
  // The empty input and the 17 bytes, one short of a header, must be turned down before any field
  // is read.
  for (const auto& bytes :
       {std::vector<unsigned char>{}, std::vector<unsigned char>(17, 1), badType, badHeaderSize, overlong, tooShort}) {
    const Metafile metafile(bytes);
    EXPECT_FALSE(metafile.valid()) << bytes.size() << " bytes";
    EXPECT_TRUE(metafile.records().empty()) << bytes.size() << " bytes";
  }
}

TEST(Metafile, EndsAtTheLastWholeRecordWithoutAnEndRecord) {
  auto bytes = WmfBuilder().WindowExt(1, 2).Bytes();
  // The window record before the cut is whole, so the metafile stays valid and keeps it.
  bytes.resize(bytes.size() - 2);  // the end-of-file record loses its last word
  const Metafile metafile(bytes);
  EXPECT_TRUE(metafile.valid());
  EXPECT_EQ(metafile.records().size(), 1u);
}

TEST(Metafile, NeverReadsOutsideItsBytes) {
  const auto whole = WmfBuilder().WindowExt(7, 8).StretchDib(7, 8).Bytes(true);
  for (std::size_t size = 0; size <= whole.size(); ++size) {
    // Each length gets a vector of its own, so a memory checker can notice a read past the cut; a
    // view into `whole` would hide it.
    const std::vector<unsigned char> prefix(whole.begin(), whole.begin() + static_cast<long>(size));
    const Metafile metafile(prefix);
    // Parameters are 16-bit words, so a prefix of `size` bytes cannot hold more than size / 2 of
    // them.
    for (const auto& record : metafile.records()) EXPECT_LE(metafile.ParamsOf(record).size(), size / 2);
  }
}

struct BoundsCase {
  const char* what;
  int kind, width, height;
  std::vector<unsigned char> bytes;
  PictBounds bounds;
};

TEST(GlyphPicture, BoundsFollowTheMappingMode) {
  const auto withExt = WmfBuilder().WindowExt(120, 80).StretchDib(120, 80).Bytes();
  const auto flipped = WmfBuilder().WindowExt(120, -80).Bytes();
  const auto noExt = WmfBuilder().StretchDib(1, 1).Bytes();
  // Modes 7 and 8 take the picture's size in hundredths of a millimetre: 2000 * 96 / 2540 is 75.6,
  // cut to 75, and 1000 gives 37. A zero width, or mode 1, falls back on the window's extent,
  // whose sign is dropped: -80 becomes 80.
  for (const BoundsCase& c : {
           BoundsCase{"anisotropic: hundredths of a millimetre at 96 dpi", 8, 2000, 1000, withExt, {0, 0, 75, 37}},
           BoundsCase{"isotropic likewise", 7, 2540, 5080, withExt, {0, 0, 96, 192}},
           BoundsCase{"anisotropic without a size: the window", 8, 0, 1000, withExt, {0, 0, 120, 80}},
           BoundsCase{"text mode: the window", 1, 2000, 1000, withExt, {0, 0, 120, 80}},
           BoundsCase{"a flipped window keeps its size", 1, 0, 0, flipped, {0, 0, 120, 80}},
           BoundsCase{"no window: nothing to draw into", 1, 0, 0, noExt, {0, 0, 0, 0}},
           BoundsCase{"an invalid metafile has no bounds", 8, 2000, 1000, {1, 2, 3}, {0, 0, 0, 0}},
       }) {
    const cPict picture(c.kind, c.width, c.height, ToHexText(c.bytes));
    const PictBounds& b = picture.bounds();
    EXPECT_EQ(std::tie(b.left, b.top, b.right, b.bottom),
              std::tie(c.bounds.left, c.bounds.top, c.bounds.right, c.bounds.bottom))
        << c.what;
    // Kind and byte count are kept even for the three bytes that are no metafile.
    EXPECT_EQ(picture.kind(), c.kind) << c.what;
    EXPECT_EQ(picture.byteCount(), c.bytes.size()) << c.what;
  }
}

TEST(GlyphPicture, HexTextPassesOverOtherCharactersAndDropsALoneLastDigit) {
  // The blanks, the line feed and the "g" are passed over, so the last "7" has no partner and is
  // dropped. In the same way "abc" gives AB alone.
  EXPECT_EQ(DecodeHexText("01 0A\nfF g7"), (std::vector<unsigned char>{0x01, 0x0A, 0xFF}));
  EXPECT_EQ(DecodeHexText("abc"), (std::vector<unsigned char>{0xAB}));
  const auto bytes = WmfBuilder().WindowExt(9, 9).Bytes();
  const cPict picture(1, 0, 0, ToHexText(bytes) + "7");
  EXPECT_TRUE(picture.valid());
  EXPECT_EQ(picture.byteCount(), bytes.size());
  EXPECT_EQ(picture.recordCount(), 1u);
}

}  // namespace
}  // namespace varlo
