// Sets of text positions held by their windows (window_masks.h) exactly:
// the first two bytes of a window choose a row of third bytes, and the
// third byte its bit in that row. Where many windows are asked for, the
// accented and the upper- and lower-case forms of one letter lie under many
// high nibbles, and buckets of nibbles blur them into most of the text;
// here only the windows asked for are held, as long as their pairs ask for
// few enough different sets of third bytes to fit the rows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/simd/window_masks.h"

namespace varlo::simd {

class PairFilter {
 public:
  static constexpr int kMostRows = 256;
  // The rows of a pair that starts no window, and of one that starts a
  // window whatever follows.
  static constexpr uint8_t kNone = 0, kAll = 1;

  PairFilter();

  // The row of third bytes after the pair c, n.
  [[nodiscard]] uint8_t RowOf(unsigned char c, unsigned char n) const { return rowOf_[unsigned{c} << 8 | n]; }
  [[nodiscard]] bool Holds(unsigned char c, unsigned char n, unsigned char m) const {
    return InRow(RowOf(c, n), m);
  }
  [[nodiscard]] bool InRow(uint8_t row, unsigned char m) const {
    const unsigned bit = unsigned{row} << 8 | m;
    return (thirds_[bit >> 6] >> (bit & 63u)) & 1u;
  }
  // For kernels: the row of the pair p = c << 8 | n is Rows()[p], and third
  // byte m is held in row r where bit b = r << 8 | m is set,
  // (Thirds()[b >> 6] >> (b & 63)) & 1.
  [[nodiscard]] const uint8_t* Rows() const { return rowOf_.data(); }
  [[nodiscard]] const uint64_t* Thirds() const { return thirds_.data(); }

  void SetRow(unsigned char c, unsigned char n, uint8_t row) { rowOf_[unsigned{c} << 8 | n] = row; }
  // A new row of the third bytes `thirds`, kNone once all rows are taken.
  [[nodiscard]] uint8_t AddRow(const ByteSet& thirds);

 private:
  std::vector<uint8_t> rowOf_;
  std::vector<uint64_t> thirds_;  // four words of each row
  int rows_ = 2;
};

// A filter holding every window of `windows`, and no other, but for windows
// of a byte of `windows.absent`, and for more sets of third bytes than the
// rows take: the pairs left over are held whatever follows them.
[[nodiscard]] PairFilter FilterPairs(const Windows& windows);

// The share of positions that `filter` holds in text whose bytes come
// independently with the given weights: 0 holds none, 1 holds all.
[[nodiscard]] double HeldShare(const PairFilter& filter, const ByteWeights& weights);

}  // namespace varlo::simd
