#include <unordered_map>

#include "search/scan_plan.h"

namespace varlo {

using scan::kAheadPair;
using scan::kAheadSkip;
using scan::kPassingSeparator;
using scan::kStep;

// The windows are read as NextEvent reads the bytes at a pair that may
// begin a string (ThirdMayFollow): through the next two values, as the byte
// tables alone give them. A window stops the scan only where they do not
// rule a match out, which a separator that resets the strings does at once,
// and the third value where no string begins with the first three. A
// second byte that may begin a substitution yields no value where the
// third begins one with it. What is known only further on is held. No
// window that the prefilter tests holds the NUL that ends the text.
simd::Windows ScanPlan::EventWindows(const std::vector<unsigned char>& events) const {
  const auto& upper = tables_.upperTable;
  // What decides the third bytes of the windows that begin with a pair.
  struct Second {
    unsigned char v = 0;
    unsigned char w = 0;
    bool follows = false;  // some string begins with v, w
    int pairFirst = -1;    // the upper-case second byte, where it may begin a substitution
  };
  simd::Windows windows;
  windows.absent.set(0);
  std::unordered_map<uint32_t, std::size_t> productOf;
  std::vector<Second> seconds;
  for (std::size_t c = 0; c < 256; ++c) {
    for (std::size_t n = 0; n < 256; ++n) {
      const unsigned char e = events[c << 8 | n];
      if (e == 0) continue;
      const int a = ahead_[n];
      if (e == kStep || e == kPassingSeparator || a == StartFilter::kUnknown || a == kAheadSkip) {
        windows.pairs[c].set(n);
        continue;
      }
      if (a == StartFilter::kEnded) continue;
      Second second;
      second.v = selfValue_[c];
      second.w = a == kAheadPair ? selfValue_[n] : static_cast<unsigned char>(a);
      second.follows = filter_.MayFollow(second.v, second.w);
      if (a == kAheadPair) second.pairFirst = upper[n];
      if (!second.follows && second.pairFirst < 0) continue;
      if (second.follows && filter_.EndsWithin(second.v, second.w)) {
        windows.pairs[c].set(n);
        continue;
      }
      const uint32_t key =
          uint32_t{second.v} << 17 | uint32_t{second.w} << 9 | static_cast<uint32_t>(second.pairFirst + 1);
      const auto [found, added] = productOf.try_emplace(key, windows.triples.size());
      if (added) {
        windows.triples.emplace_back();
        seconds.push_back(second);
      }
      windows.triples[found->second].first.set(c);
      windows.triples[found->second].second.set(n);
    }
  }
  for (std::size_t t = 0; t < windows.triples.size(); ++t) {
    const Second& second = seconds[t];
    for (std::size_t m = 0; m < 256; ++m) {
      const int x = ahead_[m];
      const bool goesOn =
          x == StartFilter::kUnknown || x == kAheadSkip || x == kAheadPair ||
          (x != StartFilter::kEnded && filter_.MayGoOn(second.v, second.w, static_cast<unsigned char>(x)));
      const bool substitutes =
          second.pairFirst >= 0 && pairBegins_[static_cast<std::size_t>(second.pairFirst) << 8 | upper[m]];
      windows.triples[t].third[m] = (second.follows && goesOn) || substitutes;
    }
  }
  return windows;
}

}  // namespace varlo
