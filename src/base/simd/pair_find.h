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

}  // namespace varlo::simd
