#include "base/simd/byte_count.h"
#include "base/simd/byte_find.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace varlo::simd {
namespace {

std::size_t Counted(std::string_view text, char a, char b) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), a) + (a == b ? 0 : std::count(text.begin(), text.end(), b)));
}

// Pieces at every alignment and of every length up to a few vectors, of
// bytes drawn from a few, so that the two bytes come at every distance.
TEST(ByteCount, EveryKernelCountsBothBytesAtEveryOffset) {
  std::mt19937 random(5);
  for (int round = 0; round < 100; ++round) {
    const auto a = static_cast<char>(random());
    const char b = round % 10 == 0 ? a : static_cast<char>(random());
    const std::string alphabet = {a, b, 'x', static_cast<char>(random()), '\0'};
    std::string text(200, '\0');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    for (std::size_t start = 0; start < 40; ++start) {
      const std::string_view piece = std::string_view(text).substr(start, random() % (text.size() - start + 1));
      const std::size_t expected = Counted(piece, a, b);
      for (const ByteFindKernel kernel : AvailableByteFindKernels()) {
        ASSERT_EQ(CountEither(piece, static_cast<unsigned char>(a), static_cast<unsigned char>(b), kernel), expected)
            << "kernel " << static_cast<int>(kernel) << ", round " << round << ", start " << start;
      }
    }
  }
}

// More matches than a byte counter holds, in one stretch and past it.
TEST(ByteCount, LongRunsOfMatchesAreCountedWhole) {
  for (const std::size_t size : {std::size_t{255 * 32}, std::size_t{255 * 32 + 1}, std::size_t{100000}}) {
    std::string text(size, '\n');
    text[size / 2] = '\r';
    text[size / 3] = 'a';
    for (const ByteFindKernel kernel : AvailableByteFindKernels()) {
      EXPECT_EQ(CountEither(text, '\n', '\r', kernel), size - 1) << "kernel " << static_cast<int>(kernel) << ", size " << size;
    }
    EXPECT_EQ(CountEither(text, '\r', '\r'), 1u);
  }
}

}  // namespace
}  // namespace varlo::simd
