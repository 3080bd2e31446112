#include "search/scan_prefilter.h"

#include <cstdlib>
#include <string_view>

namespace varlo::scan {

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && std::string_view(value) == "1";
}

PrefilterUse& Use() {
  static PrefilterUse use{!Set("VARLO_NO_PREFILTER"),
                          Set("VARLO_PLAIN_SCAN") ? simd::InstructionSet::Plain : simd::Widest(), false, 0};
  return use;
}

// Past this share of positions held, testing the masks and then the table
// at each costs more than reading the table alone.
constexpr double kMostHeld = 0.25;
// Behind masks that hold at most this share, the exact windows would rule
// out too few positions to pay for their making; behind others, they are
// read where they hold less than this part of what the masks hold.
constexpr double kFewHeld = 0.02;
constexpr double kExactGain = 0.75;

// How often each byte stands in a transcription, roughly: the blank and
// lower-case letters most, then upper-case and accented letters and
// punctuation, any other byte seldom.
simd::ByteWeights TranscriptionWeights() {
  simd::ByteWeights weights{};
  for (unsigned c = 0; c < 256; ++c) {
    uint32_t w = 1;
    if (c == ' ') {
      w = 160;
    } else if (c >= 'a' && c <= 'z') {
      w = 40;
    } else if (c >= 0xE0) {
      w = 8;
    } else if (c >= 'A' && c <= 'Z') {
      w = 4;
    } else if (c == ',' || c == '.' || c == '\'' || c == '-') {
      w = 8;
    } else if (c == '\r' || c == '\n' || c >= 0xC0) {
      w = 2;
    }
    weights[c] = w;
  }
  return weights;
}

}  // namespace

PrefilterUse CurrentPrefilterUse() { return Use(); }

void SetPrefilterUse(PrefilterUse use) { Use() = use; }

EventPrefilter::EventPrefilter(const simd::Windows& events, bool exactBehind) {
  const PrefilterUse use = CurrentPrefilterUse();
  if (!use.enabled) return;
  if (use.pairs) {
    pairs_ = simd::FilterPairs(events);
    kind_ = Kind::Pairs;
    return;
  }
  static const simd::ByteWeights weights = TranscriptionWeights();
  // Masks of two lanes of buckets hold fewer positions but take a second
  // test at each: they are built only where one lane holds too much.
  const int fewest = use.lanes == 0 ? 1 : use.lanes;
  const int most = use.lanes == 0 ? simd::WindowMasks::kMostLanes : use.lanes;
  for (int lanes = fewest; lanes <= most; ++lanes) {
    masks_ = simd::CoverWindows(events, weights, lanes);
    const double share = simd::HeldShare(masks_, weights);
    if (use.evenWhereLoose || share <= kMostHeld) {
      kernel_ = simd::BlockKernelFor(use.set, lanes);
      kind_ = Kind::Masks;
      if (exactBehind && share > kFewHeld) {
        pairs_ = simd::FilterPairs(events);
        exact_ = simd::HeldShare(pairs_, weights) < kExactGain * share;
      }
      return;
    }
  }
  // The vector masks test a block faster than the bitmap does, so that the
  // bitmap is tried only where they hold too much.
  if (use.lanes != 0) return;
  pairs_ = simd::FilterPairs(events);
  if (simd::HeldShare(pairs_, weights) <= kMostHeld) kind_ = Kind::Pairs;
}

simd::HeldPositions EventPrefilter::Walk() const {
  if (kind_ == Kind::Pairs) return simd::HeldPositions(simd::BlockTest(pairs_));
  return simd::HeldPositions(simd::BlockTest(masks_, kernel_), exact_ ? &pairs_ : nullptr);
}

}  // namespace varlo::scan
