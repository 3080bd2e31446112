/*
 * Asks the processor about each instruction set on the first call of Runs and answers from the
 * stored results afterwards; Widest tries the sets from the widest down. Where the target is not
 * x86, Plain is the only set that runs.
 */
#include "base/simd/instruction_sets.h"

namespace varlo::simd {

bool Runs(InstructionSet set) {
#if defined(__x86_64__) || defined(__i386__)
  // The comma runs the detection's set-up before the query that depends on it.
  static const bool sse2 = (__builtin_cpu_init(), __builtin_cpu_supports("sse2"));
  static const bool sse41 = (__builtin_cpu_init(), __builtin_cpu_supports("sse4.1"));
  static const bool avx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
  switch (set) {
    case InstructionSet::Plain: return true;
    case InstructionSet::Sse2: return sse2;
    case InstructionSet::Sse41: return sse41;
    case InstructionSet::Avx2: return avx2;
  }
  return false;
#else
  return set == InstructionSet::Plain;
#endif
}

InstructionSet Widest() {
  if (Runs(InstructionSet::Avx2)) return InstructionSet::Avx2;
  if (Runs(InstructionSet::Sse41)) return InstructionSet::Sse41;
  if (Runs(InstructionSet::Sse2)) return InstructionSet::Sse2;
  return InstructionSet::Plain;
}

}  // namespace varlo::simd
