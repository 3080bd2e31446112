// Sets of text positions held loosely, in the form in which a vector kernel
// tests 16 or 32 positions at once (window_find.h). A position is known by
// its window: its byte and the two bytes after it.
//
// Two parts make up the masks. Bytes that are held whatever follows them
// are held exactly, by a bitmap of 256 bits. The other windows are covered
// by buckets, 8 or 16, each the product of six sets of nibbles: the high
// and low nibble of each byte of the window. A bucket holds every window
// whose six nibbles lie in its six sets. The buckets come in lanes of
// eight, one byte of bits each, so that a kernel tests each lane as it
// tests one: more buckets hold fewer windows that were not asked for, and
// cost a second lane's test. Masks built from a set of windows hold every
// window of it, and some others: they can only rule positions out.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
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
  static constexpr int kLaneBuckets = 8;
  static constexpr int kMostLanes = 2;
  // Indexed by a nibble: bit b is set where bucket b of the lane takes it.
  // Six tables, for the low and the high nibble of each byte of the window
  // in turn.
  static constexpr int kFirstLow = 0, kFirstHigh = 1, kSecondLow = 2, kSecondHigh = 3, kThirdLow = 4, kThirdHigh = 5;
  using Lane = std::array<std::array<uint8_t, 16>, 6>;

  // Bit (c >> 4) & 7 of always[c >> 7][c & 15] is set for a byte c that is
  // held whatever follows it.
  std::array<std::array<uint8_t, 16>, 2> always{};
  // Bucket 8 l + b is bit b of lane l; the lanes past `lanes` take nothing.
  std::array<Lane, kMostLanes> nibbles{};
  int lanes = 1;

  // Whether `c` is held whatever follows it.
  [[nodiscard]] bool Always(unsigned char c) const { return (always[c >> 7][c & 15u] >> ((c >> 4) & 7u)) & 1u; }
  // The buckets that take a byte as the first, the second or the third of
  // a window: bit 8 l + b for bucket b of lane l.
  [[nodiscard]] unsigned TakingFirst(unsigned char c) const { return Taking(c, kFirstLow); }
  [[nodiscard]] unsigned TakingSecond(unsigned char n) const { return Taking(n, kSecondLow); }
  [[nodiscard]] unsigned TakingThird(unsigned char m) const { return Taking(m, kThirdLow); }
  // Whether the masks hold the window of bytes `c`, `n`, `m`: the test that
  // every kernel makes at every position.
  [[nodiscard]] bool Holds(unsigned char c, unsigned char n, unsigned char m) const {
    return Always(c) || (TakingFirst(c) & TakingSecond(n) & TakingThird(m)) != 0;
  }

 private:
  [[nodiscard]] unsigned Taking(unsigned char byte, int lowTable) const {
    unsigned buckets = 0;
    for (int l = 0; l < lanes; ++l) {
      const Lane& t = nibbles[static_cast<std::size_t>(l)];
      const auto k = static_cast<std::size_t>(lowTable);
      buckets |= unsigned{static_cast<uint8_t>(t[k][byte & 15u] & t[k + 1][byte >> 4])} << (kLaneBuckets * l);
    }
    return buckets;
  }
};

// Masks that hold every window of `windows`, and as few others as `lanes`
// lanes of buckets (1 up to WindowMasks::kMostLanes) allow, the others
// counted by how often they would be met in text of the given byte
// weights.
[[nodiscard]] WindowMasks CoverWindows(const Windows& windows, const ByteWeights& weights, int lanes);

// The share of positions that `masks` hold in text whose bytes come
// independently with the given weights: 0 holds none, 1 holds all.
[[nodiscard]] double HeldShare(const WindowMasks& masks, const ByteWeights& weights);

}  // namespace varlo::simd
