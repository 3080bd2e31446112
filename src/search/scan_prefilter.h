// The prefilter in front of the scan's event tables: vector masks that
// tell, 16 or 32 bytes at a time, where a byte cannot need a step by its
// window (the byte and the two after it), so that the scan passes over
// them without reading its tables byte by byte. The masks hold every
// window at which the scan might stop, and some more; each position they
// hold is then looked up in the exact table, which stays the authority on
// what is an event. Where the masks would hold too much of the text, as
// with many strings, the pair filter, which holds the windows themselves,
// may hold little enough to take their place.
//
// How the scan uses it is chosen once per process, from the environment:
// VARLO_NO_PREFILTER=1 reads every byte from the tables, stepping at every
// separator of a sentence, paragraph or line, and VARLO_PLAIN_SCAN=1 runs
// the plain twin of the vector kernels. All three ways find the same
// events.
#pragma once

#include "base/simd/held_positions.h"
#include "base/simd/pair_filter.h"
#include "base/simd/window_masks.h"

namespace varlo::scan {

struct PrefilterUse {
  bool enabled = true;
  // The kernels' instruction set, one that the processor runs: Plain for
  // the plain twin.
  simd::InstructionSet set = simd::Widest();
  // Masks that hold too many positions of ordinary text to pay for their
  // test are not used, unless this is set.
  bool evenWhereLoose = false;
  // The lanes of buckets of the masks; 0 for the fewest whose masks pay.
  int lanes = 0;
  // The pair bitmap in place of the masks, even where they would pay.
  bool pairs = false;
};

// What the environment chose, or the last use set.
[[nodiscard]] PrefilterUse CurrentPrefilterUse();
// For tests that compare the ways: set while no scan is being prepared.
void SetPrefilterUse(PrefilterUse use);

class EventPrefilter {
 public:
  // No prefilter: every byte is read from the tables.
  EventPrefilter() = default;
  // Masks holding `events`, the windows at which the scan may stop, used
  // as CurrentPrefilterUse says; `exactBehind`, with the windows read
  // exactly behind them where that pays, for a scan that stays long
  // enough under these events to pay for their making.
  EventPrefilter(const simd::Windows& events, bool exactBehind);

  [[nodiscard]] bool Active() const { return kind_ != Kind::None; }
  // A walk over the positions of a text that the prefilter holds. Only
  // while Active.
  [[nodiscard]] simd::HeldPositions Walk() const;

 private:
  simd::WindowMasks masks_;
  // The windows held exactly: the whole prefilter, or the test after the
  // masks.
  simd::PairFilter pairs_;
  enum class Kind { None, Masks, Pairs } kind_ = Kind::None;
  bool exact_ = false;  // the masks' positions are read in the pair filter too
  simd::BlockKernel kernel_ = nullptr;
};

}  // namespace varlo::scan
