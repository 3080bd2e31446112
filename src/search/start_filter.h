// Which compared values can begin a match, so that the scan offers a value
// to the strings only where one of them could match from there.
//
// For every search string the filter keeps its first value, its first two
// values, and hashes of its longer beginnings up to kDepth values. A value
// that begins no string is never offered. A value that begins one, followed
// by values that begin none of the strings, is not offered either: every
// attempt from there would fail within the next few values, and the starts
// those values offer are looked at on their own. So the filter changes how
// often values are offered, never what is found. A value that is not known
// counts as possible, and so may a beginning whose hash another one shares;
// where the attempt would be reset before the string could end, no match
// begins.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "search/search_string.h"

namespace varlo {

class StartFilter {
 public:
  // The beginnings longer than this are not told apart.
  static constexpr int kDepth = 8;

  explicit StartFilter(const cArrowList& strings);

  [[nodiscard]] bool Begins(unsigned char v) const { return begins_[v]; }

  // Whether some string beginning with `v` is `v` alone or goes on with `w`.
  [[nodiscard]] bool MayFollow(unsigned char v, unsigned char w) const { return single_[v] || pairs_[Pair(v, w)]; }

  // Whether a string is `v` alone, or `v` and `w` (`w` 0 asks for the
  // first only): nothing after them can rule a match out.
  [[nodiscard]] bool EndsWithin(unsigned char v, unsigned char w) const { return single_[v] || pairEnds_[Pair(v, w)]; }

  // Whether some string of three values or more begins with `v`, `w`, `x`;
  // true also for a few others, which share a slot of a small table read
  // at every likely start.
  [[nodiscard]] bool MayGoOn(unsigned char v, unsigned char w, unsigned char x) const {
    return triples_[Triple(v, w, x)];
  }

  // What the values after a start may be besides a byte value.
  static constexpr int kUnknown = 0;
  static constexpr int kEnded = -1;  // the attempt is reset, or the text ends

  // Whether a match may begin with `v`, which begins some string. `next()`
  // gives the values after it one by one, or kUnknown, or kEnded; it is
  // asked only as far as needed.
  template <typename Next>
  [[nodiscard]] bool MayBeginAt(unsigned char v, Next&& next) const {
    if (single_[v]) return true;
    const int w = next();
    if (w <= 0) return w == kUnknown;
    const unsigned pair = Pair(v, static_cast<unsigned char>(w));
    if (!pairs_[pair]) return false;
    if (pairEnds_[pair]) return true;
    uint32_t hash = pair;
    for (int length = 3; length <= kDepth; ++length) {
      const int x = next();
      if (x <= 0) return x == kUnknown;
      hash = Hash(hash, static_cast<unsigned char>(x));
      if (!beginnings_[hash]) return false;
      if (ends_[hash]) return true;
    }
    return true;
  }

 private:
  static unsigned Pair(unsigned char v, unsigned char w) { return (unsigned{v} << 8) | w; }
  static uint32_t Hash(uint32_t prefix, unsigned char x) {
    return ((prefix + 0x9E37u) * 2654435761u >> 7 ^ (x + 1u) * 40503u) & (kHashBits - 1);
  }

  static unsigned Triple(unsigned char v, unsigned char w, unsigned char x) {
    return (Pair(v, w) * 40503u ^ x * 2654435761u >> 16) & ((1u << 16) - 1);
  }

  static constexpr uint32_t kHashBits = 1u << 18;

  std::array<bool, 256> begins_{};
  std::array<bool, 256> single_{};     // a string of this one value
  std::bitset<1u << 16> pairs_;        // strings beginning with these two values
  std::bitset<1u << 16> pairEnds_;     // strings of exactly these two values
  std::bitset<1u << 16> triples_;      // first three values, by Triple
  std::bitset<kHashBits> beginnings_;  // hashes of longer beginnings
  std::bitset<kHashBits> ends_;        // ... that are whole strings
};

}  // namespace varlo
