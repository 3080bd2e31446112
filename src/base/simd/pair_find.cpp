#include "base/simd/pair_find.h"

namespace varlo::simd {

// Two loads and no branch per position: the row of the pair, from a table
// of which text touches a few kilobytes, and the bit of the third byte in
// it, from 8 KB; both stay in the first-level cache.
uint64_t HeldPairsInBlock(const PairFilter& filter, const char* block) {
  const auto* const u = reinterpret_cast<const unsigned char*>(block);
  const uint8_t* const rows = filter.Rows();
  const uint64_t* const thirds = filter.Thirds();
  uint64_t held = 0;
  for (int i = 0; i < kPairBlock; ++i) {
    const unsigned bit = unsigned{rows[unsigned{u[i]} << 8 | u[i + 1]]} << 8 | u[i + 2];
    held |= (thirds[bit >> 6] >> (bit & 63u) & 1u) << i;
  }
  return held;
}

}  // namespace varlo::simd
