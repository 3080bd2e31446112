#include "base/simd/window_find.h"

namespace varlo::simd {

uint64_t HeldInBlockPlain(const WindowMasks& masks, const char* block) {
  const auto* const u = reinterpret_cast<const unsigned char*>(block);
  uint64_t held = 0;
  for (int i = 0; i < kBlock; ++i) {
    if (masks.Holds(u[i], u[i + 1], u[i + 2])) held |= uint64_t{1} << i;
  }
  return held;
}

BlockKernel BlockKernelFor(InstructionSet set, int lanes) {
  switch (set) {
    case InstructionSet::Avx2: return lanes == 1 ? HeldInBlockAvx2<1> : HeldInBlockAvx2<2>;
    case InstructionSet::Sse41: return lanes == 1 ? HeldInBlockSse41<1> : HeldInBlockSse41<2>;
    case InstructionSet::Sse2:  // the window kernels need SSE4.1 at least
    case InstructionSet::Plain: break;
  }
  return HeldInBlockPlain;
}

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
    held_ = kernel_(*masks_, p);
  }
  // Too few positions are left for a block.
  for (; p != end; ++p) {
    const auto* const u = reinterpret_cast<const unsigned char*>(p);
    if (masks_->Holds(u[0], u[1], u[2])) break;
  }
  return p;
}

}  // namespace varlo::simd
