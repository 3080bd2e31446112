// Sets of text positions held loosely, in the form in which a vector kernel
// tests 16 or 32 positions at once (window_find.h). A position is known by
// its window: its byte and the two bytes after it.
//
// Two parts make up the masks. Bytes that are held whatever follows them
// are held exactly, by a bitmap of 256 bits. The other windows are covered
// by eight buckets, each the product of six sets of nibbles: the high and
// low nibble of each byte of the window. A bucket holds every window whose
// six nibbles lie in its six sets. Masks built from a set of windows hold
// every window of it, and some others: they can only rule positions out.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

namespace varlo::simd {

using ByteSet = std::bitset<256>;

// How often each byte stands in the text searched, in any unit: only
// ratios count.
using ByteWeights = std::array<uint32_t, 256>;

// A set of windows: those whose first two bytes are c and a byte of
// `pairs[c]`, whatever their third byte, and those of each product of
// `triples`. Windows holding a byte of `absent`, which the text never
// holds, may be held or not.
struct Windows {
  struct Product {
    ByteSet first;
    ByteSet second;
    ByteSet third;
  };
  std::array<ByteSet, 256> pairs;
  std::vector<Product> triples;
  ByteSet absent;
};

struct WindowMasks {
  // Bit (c >> 4) & 7 of always[c >> 7][c & 15] is set for a byte c that is
  // held whatever follows it.
  std::array<std::array<uint8_t, 16>, 2> always{};
  // Indexed by a nibble: bit b is set where bucket b takes it. Six tables,
  // for the low and the high nibble of each byte of the window in turn.
  static constexpr int kFirstLow = 0, kFirstHigh = 1, kSecondLow = 2, kSecondHigh = 3, kThirdLow = 4, kThirdHigh = 5;
  std::array<std::array<uint8_t, 16>, 6> nibbles{};

  // Whether `c` is held whatever follows it.
  [[nodiscard]] bool Always(unsigned char c) const { return (always[c >> 7][c & 15u] >> ((c >> 4) & 7u)) & 1u; }
  // The buckets that take the first two bytes of a window, and those that
  // take its third.
  [[nodiscard]] unsigned TakingFirst(unsigned char c, unsigned char n) const {
    return nibbles[kFirstLow][c & 15u] & nibbles[kFirstHigh][c >> 4] & nibbles[kSecondLow][n & 15u] &
           nibbles[kSecondHigh][n >> 4];
  }
  [[nodiscard]] unsigned TakingThird(unsigned char m) const {
    return nibbles[kThirdLow][m & 15u] & nibbles[kThirdHigh][m >> 4];
  }
  // Whether the masks hold the window of bytes `c`, `n`, `m`: the test that
  // every kernel makes at every position.
  [[nodiscard]] bool Holds(unsigned char c, unsigned char n, unsigned char m) const {
    return Always(c) || (TakingFirst(c, n) & TakingThird(m)) != 0;
  }
};

// Masks that hold every window of `windows`, and as few others as eight
// buckets allow, the others counted by how often they would be met in text
// of the given byte weights.
[[nodiscard]] WindowMasks CoverWindows(const Windows& windows, const ByteWeights& weights);

// The share of positions that `masks` hold in text whose bytes come
// independently with the given weights: 0 holds none, 1 holds all.
[[nodiscard]] double HeldShare(const WindowMasks& masks, const ByteWeights& weights);

}  // namespace varlo::simd
