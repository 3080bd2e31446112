// The x86 kernels of window_find.h. Each function is built for its own
// instruction set, whatever the rest of the program is built for, and is
// called only where the processor runs that set.
//
// At each position the kernels make the test of WindowMasks::Holds:
// pshufb looks each nibble up in its table of 16 bytes, the buckets of the
// six nibbles are ANDed, and the lanes of buckets ORed; a byte held
// whatever follows is looked up by its low nibble in the half of the
// bitmap that its top bit chooses (blendv), and then by the bit that its
// high nibble chooses.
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

// The masks' tables in registers: the six of nibbles of each lane, then
// the two halves of the bitmap and the bits of high nibbles. (Vector types
// lose their alignment as template arguments: hence two structs of plain
// arrays.)
constexpr std::size_t kLaneTables = 6;

template <int kLanes>
struct TableIndex {
  static constexpr std::size_t kAlwaysLow = kLaneTables * kLanes, kAlwaysHigh = kAlwaysLow + 1,
                               kBitsOfHigh = kAlwaysLow + 2, kTables = kAlwaysLow + 3;
};

template <int kLanes>
std::array<const std::array<uint8_t, 16>*, TableIndex<kLanes>::kTables> TablesOf(const WindowMasks& m) {
  using I = TableIndex<kLanes>;
  std::array<const std::array<uint8_t, 16>*, I::kTables> tables{};
  for (std::size_t l = 0; l < std::size_t{kLanes}; ++l) {
    for (std::size_t k = 0; k < kLaneTables; ++k) tables[l * kLaneTables + k] = &m.nibbles[l][k];
  }
  tables[I::kAlwaysLow] = &m.always[0];
  tables[I::kAlwaysHigh] = &m.always[1];
  tables[I::kBitsOfHigh] = &kBitOfHigh;
  return tables;
}

template <int kLanes>
struct Tables128 {
  __m128i t[TableIndex<kLanes>::kTables];
};

template <int kLanes>
struct Tables256 {
  __m256i t[TableIndex<kLanes>::kTables];
};

template <int kLanes>
__attribute__((target("sse4.1"))) Tables128<kLanes> NarrowTables(const WindowMasks& m) {
  Tables128<kLanes> tables{};
  const auto of = TablesOf<kLanes>(m);
  for (std::size_t k = 0; k < of.size(); ++k) tables.t[k] = Narrow(*of[k]);
  return tables;
}

template <int kLanes>
__attribute__((target("avx2"))) Tables256<kLanes> WideTables(const WindowMasks& m) {
  Tables256<kLanes> tables{};
  const auto of = TablesOf<kLanes>(m);
  for (std::size_t k = 0; k < of.size(); ++k) tables.t[k] = Wide(*of[k]);
  return tables;
}

// Not zero at each of the 16 positions whose window the masks hold, the
// window's bytes being those of `first`, `second` and `third` there.
template <int kLanes>
__attribute__((target("sse4.1"))) __m128i Held(const Tables128<kLanes>& t, __m128i first, __m128i second,
                                               __m128i third) {
  using I = TableIndex<kLanes>;
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i firstHigh = _mm_and_si128(_mm_srli_epi16(first, 4), nibble);
  const __m128i nibbles[kLaneTables] = {_mm_and_si128(first, nibble),  firstHigh,
                                        _mm_and_si128(second, nibble), _mm_and_si128(_mm_srli_epi16(second, 4), nibble),
                                        _mm_and_si128(third, nibble),  _mm_and_si128(_mm_srli_epi16(third, 4), nibble)};
  __m128i held =
      _mm_and_si128(_mm_blendv_epi8(_mm_shuffle_epi8(t.t[I::kAlwaysLow], nibbles[WindowMasks::kFirstLow]),
                                    _mm_shuffle_epi8(t.t[I::kAlwaysHigh], nibbles[WindowMasks::kFirstLow]), first),
                    _mm_shuffle_epi8(t.t[I::kBitsOfHigh], firstHigh));
  for (std::size_t l = 0; l < std::size_t{kLanes}; ++l) {
    const __m128i* const lane = t.t + l * kLaneTables;
    __m128i buckets = _mm_shuffle_epi8(lane[0], nibbles[0]);
    for (std::size_t k = 1; k < kLaneTables; ++k) {
      buckets = _mm_and_si128(buckets, _mm_shuffle_epi8(lane[k], nibbles[k]));
    }
    held = _mm_or_si128(held, buckets);
  }
  return held;
}

// The same over 32 positions: pshufb looks up each half of 16 bytes in
// its own copy of the table.
template <int kLanes>
__attribute__((target("avx2"))) __m256i Held(const Tables256<kLanes>& t, __m256i first, __m256i second, __m256i third) {
  using I = TableIndex<kLanes>;
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i firstHigh = _mm256_and_si256(_mm256_srli_epi16(first, 4), nibble);
  const __m256i nibbles[kLaneTables] = {
      _mm256_and_si256(first, nibble),  firstHigh,
      _mm256_and_si256(second, nibble), _mm256_and_si256(_mm256_srli_epi16(second, 4), nibble),
      _mm256_and_si256(third, nibble),  _mm256_and_si256(_mm256_srli_epi16(third, 4), nibble)};
  __m256i held = _mm256_and_si256(
      _mm256_blendv_epi8(_mm256_shuffle_epi8(t.t[I::kAlwaysLow], nibbles[WindowMasks::kFirstLow]),
                         _mm256_shuffle_epi8(t.t[I::kAlwaysHigh], nibbles[WindowMasks::kFirstLow]), first),
      _mm256_shuffle_epi8(t.t[I::kBitsOfHigh], firstHigh));
  for (std::size_t l = 0; l < std::size_t{kLanes}; ++l) {
    const __m256i* const lane = t.t + l * kLaneTables;
    __m256i buckets = _mm256_shuffle_epi8(lane[0], nibbles[0]);
    for (std::size_t k = 1; k < kLaneTables; ++k) {
      buckets = _mm256_and_si256(buckets, _mm256_shuffle_epi8(lane[k], nibbles[k]));
    }
    held = _mm256_or_si256(held, buckets);
  }
  return held;
}

// Bit i is set where the window at p + i is held, for the 16 or 32
// positions from p.
template <int kLanes>
__attribute__((target("sse4.1"))) uint64_t HeldBits(const Tables128<kLanes>& t, const char* p) {
  const __m128i held = Held(t, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1)),
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2)));
  return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(held, _mm_setzero_si128()))) & 0xFFFFu;
}

template <int kLanes>
__attribute__((target("avx2"))) uint64_t HeldBits(const Tables256<kLanes>& t, const char* p) {
  const __m256i held = Held(t, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 1)),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 2)));
  return ~static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(held, _mm256_setzero_si256())));
}

}  // namespace

template <int kLanes>
__attribute__((target("sse4.1"))) uint64_t HeldInBlockSse41(const WindowMasks& masks, const char* block) {
  const Tables128<kLanes> tables = NarrowTables<kLanes>(masks);
  uint64_t held = 0;
  for (int i = 0; i < kBlock; i += 16) held |= HeldBits(tables, block + i) << i;
  return held;
}

template <int kLanes>
__attribute__((target("avx2"))) uint64_t HeldInBlockAvx2(const WindowMasks& masks, const char* block) {
  const Tables256<kLanes> tables = WideTables<kLanes>(masks);
  return HeldBits(tables, block) | HeldBits(tables, block + 32) << 32;
}

#else

// Elsewhere no processor runs these sets, and they are never chosen.
template <int kLanes>
uint64_t HeldInBlockSse41(const WindowMasks& masks, const char* block) {
  return HeldInBlockPlain(masks, block);
}
template <int kLanes>
uint64_t HeldInBlockAvx2(const WindowMasks& masks, const char* block) {
  return HeldInBlockPlain(masks, block);
}

#endif

template uint64_t HeldInBlockSse41<1>(const WindowMasks& masks, const char* block);
template uint64_t HeldInBlockSse41<2>(const WindowMasks& masks, const char* block);
template uint64_t HeldInBlockAvx2<1>(const WindowMasks& masks, const char* block);
template uint64_t HeldInBlockAvx2<2>(const WindowMasks& masks, const char* block);

}  // namespace varlo::simd
