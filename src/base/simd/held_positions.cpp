#include "base/simd/held_positions.h"

#include <cstring>

namespace varlo::simd {

static_assert(kPairBlock == kBlock, "a walk tests blocks of one size");

const char* HeldPositions::First(const char* p, const char* end) {
  for (;;) {
    if (block_ != nullptr && p >= block_ && p - block_ < kBlock) {
      const uint64_t ahead = held_ >> (p - block_) << (p - block_);
      if (ahead != 0) {
        const char* const q = block_ + __builtin_ctzll(ahead);
        return q < end ? q : end;
      }
      p = block_ + kBlock;
    }
    if (p >= end) return end;
    if (end - p < kBlock) break;
    block_ = p;
    held_ = Test(p);
  }
  // Too few positions are left for a block: they are tested in a copy that
  // the bytes after them fill up. The block is not kept, since a later walk
  // may end further on.
  char tail[kBlock + 2] = {};
  const auto count = static_cast<std::size_t>(end - p);
  std::memcpy(tail, p, count + 2);
  const uint64_t held = Test(tail) & ((uint64_t{1} << count) - 1);
  return held == 0 ? end : p + __builtin_ctzll(held);
}

}  // namespace varlo::simd
