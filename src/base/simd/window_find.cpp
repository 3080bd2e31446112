/*
 * Tests a block of positions one window at a time, and maps an instruction set and lane count to
 * the kernel that does the same job.
 */
#include "base/simd/window_find.h"

namespace varlo::simd {

uint64_t HeldInBlockPlain(const WindowMasks& masks, const char* block) {
  const auto* const u = reinterpret_cast<const unsigned char*>(block);
  uint64_t held = 0;
  // The last position looks two bytes past the block, so kBlock + 2 bytes must be readable.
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

}  // namespace varlo::simd
