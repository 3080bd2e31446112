// Hints that memory is about to be read or written, for the word list's
// look-ups in large tables and its writes into them; where the compiler has
// no such hint they do nothing, and the program means the same either way.
#pragma once

namespace varlo {

inline void PrefetchForRead(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(p, 0);
#else
  (void)p;
#endif
}

inline void PrefetchForWrite(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(p, 1);
#else
  (void)p;
#endif
}

}  // namespace varlo
