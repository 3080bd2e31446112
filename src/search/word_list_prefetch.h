// A hint that memory is about to be read, for the word list's look-ups in
// large tables; where the compiler has no such hint it does nothing, and
// the program means the same either way.
#pragma once

namespace varlo {

inline void PrefetchForRead(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(p, 0);
#else
  (void)p;
#endif
}

}  // namespace varlo
