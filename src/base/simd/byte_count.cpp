/*
 * Counts the bytes equal to either of two values, with a scalar loop or with SSE2 or AVX2
 * compares. The vector kernels gather matches in byte-wide counters and widen them into the total
 * before they can overflow. Each kernel hands the bytes too few for its own step to the next
 * narrower one, so no kernel reads past the end of the text. The kernel is picked through a
 * function pointer, once for the default call and at each call when the caller names one.
 */
#include "base/simd/byte_count.h"

#include <algorithm>

#include "base/simd/byte_find.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VARLO_BYTE_COUNT_X86 1
#endif

namespace varlo::simd {

namespace {

// The two compares are joined by an or, so a byte counts once even when a and b are equal; the
// vector kernels do the same.
std::size_t CountPlain(const unsigned char* p, std::size_t n, unsigned char a, unsigned char b) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < n; ++i) count += static_cast<std::size_t>(p[i] == a || p[i] == b);
  return count;
}

#ifdef VARLO_BYTE_COUNT_X86

// A byte counter holds 255 steps: each stretch of that many is summed
// into the total before its counters can wrap.
constexpr std::size_t kStepsPerSum = 255;

__attribute__((target("sse2"))) std::size_t CountSse2(const unsigned char* p, std::size_t n, unsigned char a,
                                                      unsigned char b) {
  const __m128i first = _mm_set1_epi8(static_cast<char>(a));
  const __m128i second = _mm_set1_epi8(static_cast<char>(b));
  std::size_t count = 0;
  std::size_t i = 0;
  while (n - i >= 16) {
    // A counter grows by at most one a step, so 255 steps, or 4080 bytes, are the most it can take
    // before it is summed.
    const std::size_t steps = std::min((n - i) / 16, kStepsPerSum);
    __m128i counters = _mm_setzero_si128();
    for (std::size_t s = 0; s < steps; ++s, i += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      // A match is -1 in its byte: subtracting it counts one.
      counters = _mm_sub_epi8(counters, _mm_or_si128(_mm_cmpeq_epi8(bytes, first), _mm_cmpeq_epi8(bytes, second)));
    }
    // The sum of absolute differences from zero adds up each group of eight counters, leaving one
    // sum in each 64-bit half. A sum is at most 8 * 255 = 2040, so reading its low 32 bits loses
    // nothing.
    const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
    count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
  }
  return count + CountPlain(p + i, n - i, a, b);
}

__attribute__((target("avx2"))) std::size_t CountAvx2(const unsigned char* p, std::size_t n, unsigned char a,
                                                      unsigned char b) {
  const __m256i first = _mm256_set1_epi8(static_cast<char>(a));
  const __m256i second = _mm256_set1_epi8(static_cast<char>(b));
  std::size_t count = 0;
  std::size_t i = 0;
  while (n - i >= 32) {
    const std::size_t steps = std::min((n - i) / 32, kStepsPerSum);
    __m256i counters = _mm256_setzero_si256();
    for (std::size_t s = 0; s < steps; ++s, i += 32) {
      const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
      counters = _mm256_sub_epi8(counters,
                                 _mm256_or_si256(_mm256_cmpeq_epi8(bytes, first), _mm256_cmpeq_epi8(bytes, second)));
    }
    const __m256i sums = _mm256_sad_epu8(counters, _mm256_setzero_si256());
    // Four sums come out here, two in each 128-bit lane; adding the lanes leaves two, each at most
    // 4080.
    const __m128i pairs = _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
    count += static_cast<std::size_t>(_mm_cvtsi128_si32(pairs)) +
             static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(pairs, 8)));
  }
  // Up to 31 bytes are left: for 31, the SSE2 kernel takes 16 in one step and the plain loop the
  // last 15.
  return count + CountSse2(p + i, n - i, a, b);
}

#endif

using Counter = std::size_t (*)(const unsigned char*, std::size_t, unsigned char, unsigned char);

Counter CounterOf(ByteFindKernel kernel) {
  switch (kernel) {
#ifdef VARLO_BYTE_COUNT_X86
    case ByteFindKernel::Avx2: return CountAvx2;
    case ByteFindKernel::Sse2: return CountSse2;
#endif
    // Also reached by the vector kernels' names where those are not compiled in.
    default: return CountPlain;
  }
}

}  // namespace

std::size_t CountEither(std::string_view text, unsigned char a, unsigned char b) {
  // The list starts with the plain kernel and adds wider ones in order, so its last entry exists
  // and is the widest. The choice is made on the first call and kept.
  static const Counter best = CounterOf(AvailableByteFindKernels().back());
  return best(reinterpret_cast<const unsigned char*>(text.data()), text.size(), a, b);
}

std::size_t CountEither(std::string_view text, unsigned char a, unsigned char b, ByteFindKernel kernel) {
  return CounterOf(kernel)(reinterpret_cast<const unsigned char*>(text.data()), text.size(), a, b);
}

}  // namespace varlo::simd
