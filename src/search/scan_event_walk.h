// Walking the positions of a text at which the scan may stop, as the
// prefilter in front of its event tables holds them (scan_prefilter.h).
#pragma once

#include <cstdint>

#include "base/simd/held_positions.h"
#include "base/simd/pair_filter.h"

namespace varlo::scan {

// The positions that a prefilter holds, walked forward: those its masks
// hold that its pair filter holds too, where it has both, since the
// buckets of nibbles blur the windows into many more positions than they
// cover. The pair filter is read for all the positions of a block at once,
// without a branch on each, which would be taken by chance; the last
// positions, too few for a block, are read one by one.
class EventWalk {
 public:
  EventWalk(simd::BlockTest test, const simd::PairFilter* exact) : test_(test), held_(test), exact_(exact) {}

  // The first position in [p, end) that is held, or `end`. Reads the two
  // bytes after `end`.
  [[nodiscard]] const char* First(const char* p, const char* end) {
    if (exact_ == nullptr) return held_.First(p, end);
    for (;;) {
      if (block_ != nullptr && p >= block_ && p - block_ < simd::kBlock) {
        const uint64_t ahead = bits_ >> (p - block_) << (p - block_);
        if (ahead != 0) {
          const char* const q = block_ + __builtin_ctzll(ahead);
          return q < end ? q : end;
        }
        p = block_ + simd::kBlock;
      }
      if (p >= end) return end;
      if (end - p < simd::kBlock) return LastFirst(p, end);
      block_ = p;
      bits_ = Exact(test_(p), p);
    }
  }

 private:
  // The bits of `bits`, positions from `block`, that the pair filter holds.
  [[nodiscard]] uint64_t Exact(uint64_t bits, const char* block) const {
    uint64_t kept = 0;
    for (; bits != 0; bits &= bits - 1) {
      const int i = __builtin_ctzll(bits);
      const auto* const u = reinterpret_cast<const unsigned char*>(block + i);
      kept |= uint64_t{exact_->Holds(u[0], u[1], u[2])} << i;
    }
    return kept;
  }
  // First, where fewer than a block of positions are left.
  [[nodiscard]] const char* LastFirst(const char* p, const char* end) {
    for (;; ++p) {
      p = held_.First(p, end);
      if (p == end) return p;
      const auto* const u = reinterpret_cast<const unsigned char*>(p);
      if (exact_->Holds(u[0], u[1], u[2])) return p;
    }
  }

  simd::BlockTest test_;
  simd::HeldPositions held_;
  const simd::PairFilter* exact_;
  const char* block_ = nullptr;  // the block last read, none at first
  uint64_t bits_ = 0;            // its positions held
};

}  // namespace varlo::scan
