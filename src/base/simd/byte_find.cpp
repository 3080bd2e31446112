#include "base/simd/byte_find.h"

#include <bit>

#include "base/simd/instruction_sets.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VARLO_BYTE_FIND_X86 1
#endif

namespace varlo::simd {

namespace {

std::size_t FindPlain(const unsigned char* p, std::size_t n, const ByteSet& set) {
  for (std::size_t i = 0; i < n; ++i) {
    if (set.Holds(p[i])) return i;
  }
  return n;
}

#ifdef VARLO_BYTE_FIND_X86

// Each step compares sixteen bytes with every byte of the set at once.
__attribute__((target("sse2"))) std::size_t FindSse2(const unsigned char* p, std::size_t n, const ByteSet& set) {
  __m128i needles[ByteSet::kMaxBytes];
  const int count = set.size();
  for (int j = 0; j < count; ++j) needles[j] = _mm_set1_epi8(static_cast<char>(set[j]));
  std::size_t i = 0;
  for (; n - i >= 16; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    __m128i found = _mm_setzero_si128();
    for (int j = 0; j < count; ++j) found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, needles[j]));
    if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(found)); mask != 0) {
      return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
  }
  return i + FindPlain(p + i, n - i, set);
}

// The set's nibble tables, for lookups in thirty-two bytes at once.
struct NibbleTables {
  __m256i lowHalf;
  __m256i highHalf;
};

__attribute__((target("avx2"))) __m256i BroadcastTable(const std::array<unsigned char, 16>& half) {
  return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(half.data())));
}

// A bit for each of the thirty-two bytes at `at` that the set holds: a
// byte's low nibble picks a table entry, its high nibble a bit of it.
__attribute__((target("avx2"))) unsigned Held(const unsigned char* at, const NibbleTables& tables) {
  const __m256i bits = _mm256_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128,  //
                                        1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
  const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  // A lookup gives 0 for an index byte whose top bit is set: each table
  // answers for its own half of the bytes.
  const __m256i rows =
      _mm256_or_si256(_mm256_shuffle_epi8(tables.lowHalf, bytes),
                      _mm256_shuffle_epi8(tables.highHalf, _mm256_xor_si256(bytes, _mm256_set1_epi8(-128))));
  const __m256i bit = _mm256_shuffle_epi8(bits, _mm256_and_si256(_mm256_srli_epi16(bytes, 4), _mm256_set1_epi8(7)));
  const __m256i absent = _mm256_cmpeq_epi8(_mm256_and_si256(rows, bit), _mm256_setzero_si256());
  return ~static_cast<unsigned>(_mm256_movemask_epi8(absent));
}

__attribute__((target("avx2"))) std::size_t FindAvx2(const unsigned char* p, std::size_t n, const ByteSet& set) {
  if (n < 32) return FindSse2(p, n, set);
  const NibbleTables tables{BroadcastTable(set.LowHalfByNibbles()), BroadcastTable(set.HighHalfByNibbles())};
  std::size_t i = 0;
  for (; n - i >= 32; i += 32) {
    if (const unsigned held = Held(p + i, tables); held != 0)
      return i + static_cast<std::size_t>(std::countr_zero(held));
  }
  if (i == n) return n;
  // The last, partial step looks again at bytes already passed.
  const unsigned held = Held(p + n - 32, tables) >> (32 - (n - i));
  return held != 0 ? i + static_cast<std::size_t>(std::countr_zero(held)) : n;
}

#endif

using Finder = std::size_t (*)(const unsigned char*, std::size_t, const ByteSet&);

Finder FinderOf(ByteFindKernel kernel) {
  switch (kernel) {
#ifdef VARLO_BYTE_FIND_X86
    case ByteFindKernel::Avx2: return FindAvx2;
    case ByteFindKernel::Sse2: return FindSse2;
#endif
    default: return FindPlain;
  }
}

}  // namespace

std::vector<ByteFindKernel> AvailableByteFindKernels() {
  std::vector<ByteFindKernel> kernels{ByteFindKernel::Plain};
#ifdef VARLO_BYTE_FIND_X86
  if (Runs(InstructionSet::Sse2)) kernels.push_back(ByteFindKernel::Sse2);
  if (Runs(InstructionSet::Avx2)) kernels.push_back(ByteFindKernel::Avx2);
#endif
  return kernels;
}

std::size_t FindFirstOf(std::string_view text, const ByteSet& set) {
  static const Finder best = FinderOf(AvailableByteFindKernels().back());
  return best(reinterpret_cast<const unsigned char*>(text.data()), text.size(), set);
}

std::size_t FindFirstOf(std::string_view text, const ByteSet& set, ByteFindKernel kernel) {
  return FinderOf(kernel)(reinterpret_cast<const unsigned char*>(text.data()), text.size(), set);
}

}  // namespace varlo::simd
