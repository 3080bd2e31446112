// Finding the text positions whose windows the masks hold
// (window_masks.h), a block of 64 positions at a time: by kernels that test
// 16 or 32 positions at once, and by a plain twin that tests one at a time
// and gives the same answers on every processor.
#pragma once

#include <cstdint>

#include "base/simd/instruction_sets.h"
#include "base/simd/window_masks.h"

namespace varlo::simd {

// Positions in a block.
inline constexpr int kBlock = 64;

// Bit i is set where `masks` hold the window at `block + i`. Reads the
// kBlock + 2 bytes from `block`.
using BlockKernel = uint64_t (*)(const WindowMasks& masks, const char* block);

// The kernel that uses `set`, which the processor must run, for masks of
// `lanes` lanes of buckets.
[[nodiscard]] BlockKernel BlockKernelFor(InstructionSet set, int lanes);

// The plain twin takes masks of any lanes; each vector kernel those of
// kLanes.
uint64_t HeldInBlockPlain(const WindowMasks& masks, const char* block);
template <int kLanes>
uint64_t HeldInBlockSse41(const WindowMasks& masks, const char* block);
template <int kLanes>
uint64_t HeldInBlockAvx2(const WindowMasks& masks, const char* block);

}  // namespace varlo::simd
