/*
 * Checks FindFirstOf, which gives the position of the first byte of a text that belongs to a
 * ByteSet, or the text's length if there is none. Each available kernel must give the same answer,
 * first against the plain kernel on random input, then against positions known in advance.
 */
#include "base/simd/byte_find.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace varlo::simd {
namespace {

// Every kernel this machine runs, checked against the plain one.
TEST(ByteFind, EveryKernelAgreesWithThePlainOneOnRandomBytes) {
  // The fixed seed repeats the same inputs on each run, so a reported round can be reproduced.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    ByteSet set;
    // The set may also be empty or full. The loop below watches its size, since adding a byte
    // twice does not make it grow.
    const int wanted = static_cast<int>(random() % (ByteSet::kMaxBytes + 1));
    while (set.size() < wanted) set.Add(static_cast<unsigned char>(random()));
    // Few distinct bytes, so that the set's bytes come at every distance.
    const unsigned alphabet = 2 + random() % 254;
    std::string text(1 + random() % 300, '\0');
    for (char& c : text) c = static_cast<char>(random() % alphabet);
    for (std::size_t start = 0; start < text.size(); start += 1 + random() % 7) {
      const std::string_view piece = std::string_view(text).substr(start, random() % (text.size() + 1));
      const std::size_t expected = FindFirstOf(piece, set, ByteFindKernel::Plain);
      for (const ByteFindKernel kernel : AvailableByteFindKernels()) {
        ASSERT_EQ(FindFirstOf(piece, set, kernel), expected)
            << "kernel " << static_cast<int>(kernel) << ", round " << round << ", start " << start;
      }
      ASSERT_EQ(FindFirstOf(piece, set), expected) << "round " << round << ", start " << start;
    }
  }
}

TEST(ByteFind, EachByteIsFoundAtEveryOffsetExactlyWhenTheSetHoldsIt) {
  // Includes NUL and bytes above 0x7F, which are negative where char is signed.
  const ByteSet set{'\\', '{', '}', '\r', '\n', '\0', '=', 0xB1, 0xF2, 0xBE, 0xAD};
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    for (std::size_t at = 0; at < 70; ++at) {
      std::string text(70, 'a');
      text[at] = static_cast<char>(c);
      for (const ByteFindKernel kernel : AvailableByteFindKernels()) {
        ASSERT_EQ(FindFirstOf(text, set, kernel), set.Holds(c) ? at : text.size())
            << "byte " << b << " at " << at << ", kernel " << static_cast<int>(kernel);
      }
    }
  }
}

TEST(ByteFind, ASetHoldsEachByteOnceAndRefusesASeventeenth) {
  ByteSet set;
  for (int b = 0; b < ByteSet::kMaxBytes; ++b) ASSERT_TRUE(set.Add(static_cast<unsigned char>(b)));
  EXPECT_TRUE(set.Add(3));
  EXPECT_FALSE(set.Add(200));
  EXPECT_EQ(set.size(), ByteSet::kMaxBytes);
  EXPECT_FALSE(set.Holds(200));
  // 0xC8 is 200, the byte just refused, so neither is found and the length 2 comes back.
  EXPECT_EQ(FindFirstOf("\xC8\xC8", set), 2u);
  EXPECT_EQ(FindFirstOf("", ByteSet{'a'}), 0u);
}

}  // namespace
}  // namespace varlo::simd
