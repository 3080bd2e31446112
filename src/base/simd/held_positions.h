// Walking the positions of a text that a prefilter holds, forward: by the
// window masks and their kernels (window_find.h), or by a pair bitmap
// (pair_find.h). Whichever tests a block, the walk is the same.
#pragma once

#include <cstdint>

#include "base/simd/pair_find.h"
#include "base/simd/window_find.h"

namespace varlo::simd {

// A kernel and what it tests, which must outlive it.
class BlockTest {
 public:
  BlockTest(const WindowMasks& masks, BlockKernel kernel) : masks_(&masks), kernel_(kernel) {}
  explicit BlockTest(const PairFilter& pairs) : pairs_(&pairs) {}

  // Bit i is set where the position `block + i` is held. Reads the
  // kBlock + 2 bytes from `block`.
  [[nodiscard]] uint64_t operator()(const char* block) const {
    return masks_ != nullptr ? kernel_(*masks_, block) : HeldPairsInBlock(*pairs_, block);
  }

 private:
  const WindowMasks* masks_ = nullptr;
  BlockKernel kernel_ = nullptr;
  const PairFilter* pairs_ = nullptr;
};

// The held positions of one text: the block last tested is kept, so that
// positions asked for in order are tested once. Behind window masks, whose
// buckets of nibbles blur the windows into many more positions than they
// cover, a pair filter of the same windows may keep only those it holds:
// it is read for the positions the masks hold, a block at a time.
class HeldPositions {
 public:
  explicit HeldPositions(BlockTest test, const PairFilter* exact = nullptr) : test_(test), exact_(exact) {}

  // The first position in [p, end) that is held, or `end`. Reads the two
  // bytes after `end`.
  [[nodiscard]] const char* First(const char* p, const char* end);

 private:
  // The positions of the block that both tests hold.
  [[nodiscard]] uint64_t Test(const char* block) const {
    const uint64_t held = test_(block);
    return exact_ == nullptr ? held : HeldPairsAmong(*exact_, held, block);
  }

  BlockTest test_;
  const PairFilter* exact_;
  const char* block_ = nullptr;  // the block last tested, none at first
  uint64_t held_ = 0;
};

}  // namespace varlo::simd
