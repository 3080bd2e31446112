// The vector instructions that the processor running the program has, found
// once at run time: the code of this folder is built for the plainest
// processor of its kind, and its wider kernels are chosen by this.
#pragma once

namespace varlo::simd {

enum class InstructionSet { Plain, Sse2, Sse41, Avx2 };

// Whether the processor runs the instructions of `set` (always for Plain).
[[nodiscard]] bool Runs(InstructionSet set);

// The widest set the processor runs.
[[nodiscard]] InstructionSet Widest();

}  // namespace varlo::simd
