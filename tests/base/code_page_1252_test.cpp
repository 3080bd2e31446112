/*
 * Checks the conversions between code page 1252 bytes, Unicode and UTF-8, then case folding and
 * comparison on single bytes. The conversions into the code page return an optional, which is
 * empty for a character the page lacks or for malformed UTF-8.
 */
#include "base/code_page_1252.h"

#include <gtest/gtest.h>

namespace varlo::cp1252 {
namespace {

TEST(CodePage1252, EveryByteRoundTripsThroughUnicode) {
  for (int b = 0; b < 256; ++b) {
    const auto back = FromUnicode(ToUnicode(static_cast<unsigned char>(b)));
    ASSERT_TRUE(back.has_value()) << "byte " << b;
    EXPECT_EQ(*back, b) << "byte " << b;
  }
}

TEST(CodePage1252, EveryByteRoundTripsThroughUtf8) {
  std::string all;
  // Byte 0 is left out, so the text holds 255 different characters.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
}

TEST(CodePage1252, MapsTheHighControlRange) {
  struct Case {
    unsigned char byte;
    char32_t unicode;
  };
  for (const Case& c : {Case{0x80, 0x20AC}, Case{0x8C, 0x0152}, Case{0x92, 0x2019}, Case{0x9C, 0x0153},
                        Case{0x9F, 0x0178}, Case{0x81, 0x0081}, Case{0xE9, 0x00E9}, Case{0x41, 0x0041}}) {
    EXPECT_EQ(ToUnicode(c.byte), c.unicode) << "byte " << int(c.byte);
  }
}

TEST(CodePage1252, RejectsWhatTheCodePageLacksAndMalformedUtf8) {
  EXPECT_FALSE(FromUnicode(0x0100).has_value());
  EXPECT_FALSE(FromUtf8("\xC4\x80").has_value());  // U+0100
  EXPECT_FALSE(FromUtf8("\xC3").has_value());      // truncated
  EXPECT_FALSE(FromUtf8("\xC0\xA9").has_value());  // overlong
  EXPECT_EQ(FromUtf8("d\xC3\xA9j\xC3\xA0"), std::string("d\xE9j\xE0"));
  EXPECT_EQ(FromUtf8("\xE2\x82\xAC"), std::string("\x80"));
}

TEST(CodePage1252, FoldsCaseOfLettersOnly) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    unsigned char expected = byte;
    if (b >= 'A' && b <= 'Z') expected = byte + 32;
    // Capitals such as 0xC9 fold to 0xE9; 0xD7 is the multiplication sign and has no case.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) expected = byte + 32;
    if (b == 0x8A || b == 0x8C || b == 0x8E) expected = byte + 16;
    // This capital lies 96 below its small letter, so neither offset above fits.
    if (b == 0x9F) expected = 0xFF;
    EXPECT_EQ(FoldCase(byte), expected) << "byte " << b;
  }
}

TEST(CodePage1252, ComparesIgnoringCase) {
  EXPECT_EQ(CompareIgnoringCase("\xC9t\xE9", "\xE9T\xC9"), 0);
  EXPECT_LT(CompareIgnoringCase("abc", "ABD"), 0);
  // A text that is the start of a longer one sorts first, whatever the case.
  EXPECT_LT(CompareIgnoringCase("ab", "ABC"), 0);
  EXPECT_GT(CompareIgnoringCase("b", "A"), 0);
}

}  // namespace
}  // namespace varlo::cp1252
