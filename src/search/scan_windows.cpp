#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "search/scan_plan.h"

namespace varlo {

using scan::kAheadPair;
using scan::kAheadSkip;
using scan::kCompared;
using scan::kPassingSeparator;
using scan::kStep;
using scan::Reading;

// The windows are read as NextEvent reads the bytes at a pair that may
// begin a string (ThirdMayFollow): through the next two values, as the byte
// tables alone give them. A window stops the scan only where they do not
// rule a match out, which a separator that resets the strings does at once,
// and the third value where no string begins with the first three. A
// second or third byte that may begin a substitution yields its own value
// or the first of a substitution's; where the second begins one with the
// third, or a substitution yields nothing, the value is not known. What is
// known only further on is held. No window that the prefilter tests holds
// the NUL that ends the text.
//
// Where the scan tests a stop at a byte that may begin a substitution
// before it steps there, and no string begins with the byte's own value,
// the stop matters only if the substitution matches: the window holds the
// third bytes with which one may.
simd::Windows ScanPlan::EventWindows(const std::vector<unsigned char>& events, bool startsTested) const {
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
  // The windows of substitution starts, by their first two bytes upper-case.
  std::unordered_map<uint32_t, std::size_t> startOf;
  std::vector<simd::Windows::Product> starts;
  for (std::size_t c = 0; c < 256; ++c) {
    for (std::size_t n = 0; n < 256; ++n) {
      const unsigned char e = events[c << 8 | n];
      if (e == 0) continue;
      const int a = ahead_[n];
      if (e == kStep && startsTested && SubstitutionStartOnly(c, n)) {
        const uint32_t key = uint32_t{upper[c]} << 8 | upper[n];
        const auto [found, added] = startOf.try_emplace(key, starts.size());
        if (added) starts.push_back({{}, {}, MatchingThirds(upper[c], upper[n])});
        simd::Windows::Product& start = starts[found->second];
        // A substitution of two bytes matches whatever follows them.
        if (start.third.all()) {
          windows.pairs[c].set(n);
        } else {
          start.first.set(c);
          start.second.set(n);
        }
        continue;
      }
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
          x == StartFilter::kUnknown || x == kAheadSkip ||
          (x == kAheadPair && SomeValueOf(static_cast<unsigned char>(m),
                                          [&](unsigned char y) { return filter_.MayGoOn(second.v, second.w, y); })) ||
          (x > 0 && x < 256 && filter_.MayGoOn(second.v, second.w, static_cast<unsigned char>(x)));
      const bool substitutes =
          second.pairFirst >= 0 && pairBegins_[static_cast<std::size_t>(second.pairFirst) << 8 | upper[m]];
      windows.triples[t].third[m] = (second.follows && goesOn) || substitutes;
    }
  }
  std::copy_if(starts.begin(), starts.end(), std::back_inserter(windows.triples),
               [](const simd::Windows::Product& start) { return start.first.any(); });
  return windows;
}

bool ScanPlan::SubstitutionStartOnly(std::size_t c, std::size_t n) const {
  const unsigned char v = selfValue_[c];
  return reading_ == Reading::Modified && c != 0 && v != 0 && kind_[c] == kCompared && !filter_.Begins(v) &&
         pairBegins_[std::size_t{tables_.upperTable[c]} << 8 | tables_.upperTable[n]];
}

simd::ByteSet ScanPlan::MatchingThirds(unsigned char first, unsigned char second) const {
  simd::ByteSet upperThirds;
  for (const cStrPair& pair : tables_.substitutionPairs) {
    if (pair.from.empty() || static_cast<unsigned char>(pair.from[0]) != first) continue;
    if (pair.from.size() < 3) {
      if (pair.from.size() == 1 || static_cast<unsigned char>(pair.from[1]) == second) upperThirds.set();
    } else if (static_cast<unsigned char>(pair.from[1]) == second) {
      upperThirds.set(static_cast<unsigned char>(pair.from[2]));
    }
  }
  simd::ByteSet thirds;
  for (std::size_t m = 0; m < 256; ++m) thirds[m] = upperThirds[tables_.upperTable[m]];
  return thirds;
}

}  // namespace varlo
