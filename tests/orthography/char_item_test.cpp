/*
 * Checks ReadCharItem, which reads one character item of a rules line at a cursor, returns its
 * byte value and moves the cursor past it. Calling it repeatedly on the same cursor therefore
 * walks through a line.
 */
#include <gtest/gtest.h>

#include <string>

#include "orthography/rules_file.h"

namespace varlo {
namespace {

struct ItemCase {
  std::string line;
  std::size_t start;
  int value;
  std::size_t after;
};

// Decimal items take at most three digits and keep the low byte: 300 gives 300 - 256 = 44. After
// 0x at most two lower-case digits are taken; with none the value is 0 and the cursor stops after
// the x. At the end of the line the result is 0 and the cursor stays.
TEST(CharItem, ReadsLiteralDecimalAndLowerCaseHexadecimalItems) {
  const ItemCase cases[] = {
      {"A", 0, 'A', 1},    {" ", 0, ' ', 1},      {"=", 0, '=', 1},      {",", 0, ',', 1},  {"\xC9", 0, 0xC9, 1},
      {"7=", 0, 7, 1},     {"65", 0, 65, 2},      {"48", 0, '0', 2},     {"300", 0, 44, 3}, {"999", 0, 231, 3},
      {"1234", 0, 123, 3}, {"097098", 0, 'a', 3}, {"097098", 3, 'b', 6}, {"0", 0, 0, 1},    {"0y", 0, 0, 1},
      {"0X41", 0, 0, 1},   {"0x41", 0, 0x41, 4},  {"0xff", 0, 255, 4},   {"0x4", 0, 4, 3},  {"0x414", 0, 0x41, 4},
      {"0x30", 0, '0', 4}, {"0xFF", 0, 0, 2},     {"0xC9", 0, 0, 2},     {"0x", 0, 0, 2},   {"0x=", 0, 0, 2},
      {"", 0, 0, 0},       {"AB", 2, 0, 2},
  };
  for (const ItemCase& c : cases) {
    std::size_t cursor = c.start;
    EXPECT_EQ(ReadCharItem(c.line, cursor), c.value) << '"' << c.line << "\" at " << c.start;
    EXPECT_EQ(cursor, c.after) << '"' << c.line << "\" at " << c.start;
  }
}

TEST(CharItem, EveryByteButADigitStandsForItself) {
  for (int b = 0; b < 256; ++b) {
    const std::string line(1, static_cast<char>(b));
    std::size_t cursor = 0;
    // A lone digit is a decimal item: '7' gives 7, not 0x37.
    const int expected = b >= '0' && b <= '9' ? b - '0' : b;
    EXPECT_EQ(ReadCharItem(line, cursor), expected) << "byte " << b;
    EXPECT_EQ(cursor, 1u) << "byte " << b;
  }
}

TEST(CharItem, UpperCaseHexadecimalDigitsAreReadAsTheirOwnItems) {
  const std::string line = "0xC9";
  std::size_t cursor = 0;
  std::string items;
  while (cursor < line.size()) items += static_cast<char>(ReadCharItem(line, cursor));
  // 0x gives 0, then C stands for itself and 9 is decimal. The explicit length 3 keeps the leading
  // NUL in the expected string.
  EXPECT_EQ(items, std::string("\0C\x09", 3));
}

}  // namespace
}  // namespace varlo
