// The x86 kernels of window_find.h. Each function is built for its own
// instruction set, whatever the rest of the program is built for, and is
// called only where the processor runs that set.
//
// At each position the kernels make the test of WindowMasks::Holds:
// pshufb looks each nibble up in its table of 16 bytes, and the buckets of
// the six nibbles are ANDed; a byte held whatever follows is looked up by
// its low nibble in the half of the bitmap that its top bit chooses
// (blendv), and then by the bit that its high nibble chooses.
#include "base/simd/window_find.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace varlo::simd {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// A table of 16 bytes, and the same in both lanes of 32.
__m128i Narrow(const std::array<uint8_t, 16>& table) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(table.data()));
}

__attribute__((target("avx2"))) __m256i Wide(const std::array<uint8_t, 16>& table) {
  return _mm256_broadcastsi128_si256(Narrow(table));
}

// The bit of a high nibble in its half of the bitmap.
constexpr std::array<uint8_t, 16> kBitOfHigh{1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};

// The masks' tables in registers: the six of nibbles, then the two halves
// of the bitmap and the bits of high nibbles. (Vector types lose their
// alignment as template arguments: hence two structs of plain arrays.)
constexpr std::size_t kAlwaysLow = 6, kAlwaysHigh = 7, kBitsOfHigh = 8, kTables = 9;

std::array<const std::array<uint8_t, 16>*, kTables> TablesOf(const WindowMasks& m) {
  const auto& n = m.nibbles;
  return {&n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &m.always[0], &m.always[1], &kBitOfHigh};
}

struct Tables128 {
  __m128i t[kTables];
};

struct Tables256 {
  __m256i t[kTables];
};

__attribute__((target("sse4.1"))) Tables128 NarrowTables(const WindowMasks& m) {
  Tables128 tables{};
  for (std::size_t k = 0; k < kTables; ++k) tables.t[k] = Narrow(*TablesOf(m)[k]);
  return tables;
}

__attribute__((target("avx2"))) Tables256 WideTables(const WindowMasks& m) {
  Tables256 tables{};
  for (std::size_t k = 0; k < kTables; ++k) tables.t[k] = Wide(*TablesOf(m)[k]);
  return tables;
}

// Not zero at each of the 16 positions whose window the masks hold, the
// window's bytes being those of `first`, `second` and `third` there.
__attribute__((target("sse4.1"))) __m128i Held(const Tables128& t, __m128i first, __m128i second, __m128i third) {
  const __m128i nibble = _mm_set1_epi8(0x0F);
  auto low = [&](__m128i v) { return _mm_and_si128(v, nibble); };
  auto high = [&](__m128i v) { return _mm_and_si128(_mm_srli_epi16(v, 4), nibble); };
  const __m128i firstLow = low(first);
  const __m128i firstHigh = high(first);
  __m128i buckets = _mm_and_si128(_mm_shuffle_epi8(t.t[WindowMasks::kFirstLow], firstLow),
                                  _mm_shuffle_epi8(t.t[WindowMasks::kFirstHigh], firstHigh));
  buckets = _mm_and_si128(buckets, _mm_shuffle_epi8(t.t[WindowMasks::kSecondLow], low(second)));
  buckets = _mm_and_si128(buckets, _mm_shuffle_epi8(t.t[WindowMasks::kSecondHigh], high(second)));
  buckets = _mm_and_si128(buckets, _mm_shuffle_epi8(t.t[WindowMasks::kThirdLow], low(third)));
  buckets = _mm_and_si128(buckets, _mm_shuffle_epi8(t.t[WindowMasks::kThirdHigh], high(third)));
  const __m128i row =
      _mm_blendv_epi8(_mm_shuffle_epi8(t.t[kAlwaysLow], firstLow), _mm_shuffle_epi8(t.t[kAlwaysHigh], firstLow), first);
  return _mm_or_si128(buckets, _mm_and_si128(row, _mm_shuffle_epi8(t.t[kBitsOfHigh], firstHigh)));
}

// The same over 32 positions: pshufb looks up each lane of 16 in its own
// copy of the table.
__attribute__((target("avx2"))) __m256i Held(const Tables256& t, __m256i first, __m256i second, __m256i third) {
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i firstLow = _mm256_and_si256(first, nibble);
  const __m256i firstHigh = _mm256_and_si256(_mm256_srli_epi16(first, 4), nibble);
  const __m256i secondLow = _mm256_and_si256(second, nibble);
  const __m256i secondHigh = _mm256_and_si256(_mm256_srli_epi16(second, 4), nibble);
  const __m256i thirdLow = _mm256_and_si256(third, nibble);
  const __m256i thirdHigh = _mm256_and_si256(_mm256_srli_epi16(third, 4), nibble);
  __m256i buckets = _mm256_and_si256(_mm256_shuffle_epi8(t.t[WindowMasks::kFirstLow], firstLow),
                                     _mm256_shuffle_epi8(t.t[WindowMasks::kFirstHigh], firstHigh));
  buckets = _mm256_and_si256(buckets, _mm256_shuffle_epi8(t.t[WindowMasks::kSecondLow], secondLow));
  buckets = _mm256_and_si256(buckets, _mm256_shuffle_epi8(t.t[WindowMasks::kSecondHigh], secondHigh));
  buckets = _mm256_and_si256(buckets, _mm256_shuffle_epi8(t.t[WindowMasks::kThirdLow], thirdLow));
  buckets = _mm256_and_si256(buckets, _mm256_shuffle_epi8(t.t[WindowMasks::kThirdHigh], thirdHigh));
  const __m256i row = _mm256_blendv_epi8(_mm256_shuffle_epi8(t.t[kAlwaysLow], firstLow),
                                         _mm256_shuffle_epi8(t.t[kAlwaysHigh], firstLow), first);
  return _mm256_or_si256(buckets, _mm256_and_si256(row, _mm256_shuffle_epi8(t.t[kBitsOfHigh], firstHigh)));
}

// Bit i is set where the window at p + i is held, for the 16 or 32
// positions from p.
__attribute__((target("sse4.1"))) uint64_t HeldBits(const Tables128& t, const char* p) {
  const __m128i held = Held(t, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1)),
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2)));
  return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(held, _mm_setzero_si128()))) & 0xFFFFu;
}

__attribute__((target("avx2"))) uint64_t HeldBits(const Tables256& t, const char* p) {
  const __m256i held = Held(t, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 1)),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 2)));
  return ~static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(held, _mm256_setzero_si256())));
}

}  // namespace

__attribute__((target("sse4.1"))) uint64_t HeldInBlockSse41(const WindowMasks& masks, const char* block) {
  const Tables128 tables = NarrowTables(masks);
  uint64_t held = 0;
  for (int i = 0; i < kBlock; i += 16) held |= HeldBits(tables, block + i) << i;
  return held;
}

__attribute__((target("avx2"))) uint64_t HeldInBlockAvx2(const WindowMasks& masks, const char* block) {
  const Tables256 tables = WideTables(masks);
  return HeldBits(tables, block) | HeldBits(tables, block + 32) << 32;
}

#else

// Elsewhere no processor runs these sets, and they are never chosen.
uint64_t HeldInBlockSse41(const WindowMasks& masks, const char* block) { return HeldInBlockPlain(masks, block); }
uint64_t HeldInBlockAvx2(const WindowMasks& masks, const char* block) { return HeldInBlockPlain(masks, block); }

#endif

}  // namespace varlo::simd
