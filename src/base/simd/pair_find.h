// Finding the text positions whose windows a pair filter holds
// (pair_filter.h), a block of positions at a time.
#pragma once

#include <cstdint>

#include "base/simd/pair_filter.h"

namespace varlo::simd {

inline constexpr int kPairBlock = 64;

// Bit i is set where `filter` holds the window at `block + i`, for the
// kPairBlock positions from `block`. Reads the kPairBlock + 2 bytes from
// `block`.
uint64_t HeldPairsInBlock(const PairFilter& filter, const char* block);

// The bits of `bits`, positions from `block`, whose windows `filter`
// holds. Reads the two bytes after each position of `bits`.
[[nodiscard]] inline uint64_t HeldPairsAmong(const PairFilter& filter, uint64_t bits, const char* block) {
  uint64_t kept = 0;
  for (; bits != 0; bits &= bits - 1) {
    const int i = __builtin_ctzll(bits);
    const auto* const u = reinterpret_cast<const unsigned char*>(block + i);
    kept |= uint64_t{filter.Holds(u[0], u[1], u[2])} << i;
  }
  return kept;
}

}  // namespace varlo::simd
