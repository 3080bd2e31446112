/*
 * Builds the two-level table behind a pair filter and estimates how much text it lets through.
 * FilterPairs first gathers the third bytes wanted after each of the 65536 byte pairs, then gives
 * pairs with equal sets one shared row. HeldShare reads the finished rows back and weighs them by
 * byte frequency.
 */
#include "base/simd/pair_filter.h"

#include <algorithm>
#include <map>

namespace varlo::simd {

namespace {

// Orders sets as 256-bit numbers, the highest differing byte deciding: {1, 2} comes before {3},
// since only the latter holds 3. It lets sets serve as map keys.
struct ByteSetOrder {
  bool operator()(const ByteSet& a, const ByteSet& b) const {
    for (unsigned k = 256; k-- > 0;) {
      if (a[k] != b[k]) return b[k];
    }
    return false;
  }
};

}  // namespace

PairFilter::PairFilter() : rowOf_(1u << 16, kNone), thirds_(std::size_t{kMostRows} * 4, 0) {
  // Row kNone stays all zeros and the four words of row kAll become all ones; new rows are
  // numbered from 2, which leaves 254 to give out.
  std::fill_n(thirds_.begin() + kAll * 4, 4, ~uint64_t{0});
}

uint8_t PairFilter::AddRow(const ByteSet& thirds) {
  if (rows_ == kMostRows) return kNone;
  const auto row = static_cast<uint8_t>(rows_++);
  for (unsigned m = 0; m < 256; ++m) {
    // Third byte 65 in row 2 is bit 577: word 9, bit 1. The row adds a multiple of 256, so m alone
    // gives the bit within the word.
    if (thirds[m]) thirds_[(unsigned{row} << 8 | m) >> 6] |= uint64_t{1} << (m & 63u);
  }
  return row;
}

PairFilter FilterPairs(const Windows& windows) {
  const ByteSet present = ~windows.absent;
  // The third bytes after each pair; all of them after a pair held
  // whatever follows.
  std::vector<ByteSet> thirds(1u << 16);
  std::vector<bool> whole(1u << 16, false);
  for (unsigned c = 0; c < 256; ++c) {
    for (unsigned n = 0; n < 256; ++n) whole[c << 8 | n] = windows.pairs[c][n] && present[c] && present[n];
  }
  for (const Windows::Product& product : windows.triples) {
    const ByteSet first = product.first & present;
    const ByteSet second = product.second & present;
    const ByteSet third = product.third & present;
    if (third.none()) continue;
    for (unsigned c = 0; c < 256; ++c) {
      if (!first[c]) continue;
      for (unsigned n = 0; n < 256; ++n) {
        if (second[n]) thirds[c << 8 | n] |= third;
      }
    }
  }
  PairFilter filter;
  std::map<ByteSet, uint8_t, ByteSetOrder> rowOf;
  for (unsigned p = 0; p < (1u << 16); ++p) {
    const auto c = static_cast<unsigned char>(p >> 8);
    const auto n = static_cast<unsigned char>(p & 0xFFu);
    // A pair held whatever follows needs no set of its own, so any thirds gathered for it are
    // ignored.
    if (whole[p]) {
      filter.SetRow(c, n, PairFilter::kAll);
      continue;
    }
    if (thirds[p].none()) continue;
    // When the rows run out, the set stays in the map as kNone, and every later pair with that set
    // finds it and takes kAll too. The filter then holds more windows than asked for, but misses
    // none.
    auto [found, added] = rowOf.try_emplace(thirds[p], PairFilter::kNone);
    if (added) found->second = filter.AddRow(thirds[p]);
    filter.SetRow(c, n, found->second == PairFilter::kNone ? PairFilter::kAll : found->second);
  }
  return filter;
}

double HeldShare(const PairFilter& filter, const ByteWeights& weights) {
  double total = 0;
  for (const uint32_t w : weights) total += w;
  if (total == 0) return 0;
  // The weight of the third bytes of each row.
  std::array<double, PairFilter::kMostRows> ending{};
  for (unsigned r = 0; r < PairFilter::kMostRows; ++r) {
    for (unsigned m = 0; m < 256; ++m) {
      if (filter.InRow(static_cast<uint8_t>(r), static_cast<unsigned char>(m))) ending[r] += weights[m];
    }
  }
  double held = 0;
  for (unsigned c = 0; c < 256; ++c) {
    for (unsigned n = 0; n < 256; ++n) {
      const uint8_t row = filter.RowOf(static_cast<unsigned char>(c), static_cast<unsigned char>(n));
      held += static_cast<double>(weights[c]) * weights[n] * ending[row];
    }
  }
  // Dividing by the cubed total turns weights into probabilities: with all weights 1, a single
  // pair in row kAll gives 256 / 256^3, or 1/65536.
  return held / (total * total * total);
}

}  // namespace varlo::simd
