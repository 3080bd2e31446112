#include "search/scan_engine.h"

#include <algorithm>

namespace varlo::scan {

namespace {

bool StartAllowed(int position, bool atWordStart) {
  switch (position) {
    case WordStart:
    case WholeWord: return atWordStart;
    case WordMiddle: return !atWordStart;
    default: return true;
  }
}

}  // namespace

// A string that is not in an attempt begins one only if the values known
// to come next do not already tell it apart (StringPrefixIndex): otherwise
// the attempt would fail, and the starts after it are offered on their own.
template <Reading kReading>
void DocumentScan::Offer(unsigned char value, const char* p, const char* end, int32_t j) {
  RememberOffer(p, j);
  completed_.clear();
  std::size_t going = 0;
  for (const int32_t k : active_) {
    if (Advance(k, value)) active_[going++] = k;
  }
  active_.resize(going);
  ValuesAfter<kReading> next(*this, p, end);
  plan_.prefixes_.ForEachCandidate(value, next, [&](int32_t k) {
    if (StateOf(k).lastOffer == offer_) return;
    if (Advance(k, value)) active_.push_back(k);
  });
  if (completed_.empty()) return;
  // Strings take the value in list order, so their matches join the
  // pending list in that order.
  std::sort(completed_.begin(), completed_.end());
  for (const int32_t k : completed_) {
    const MatchSnapshot& from = StateOf(k).snapshot;
    cMatch match;
    match.stringIndex = k;
    match.start = from.start;
    match.contextStart = from.contextPos;
    match.contextIndex = from.contextIndex;
    match.paragraphStart = from.paragraphIndex;
    match.sentenceStart = from.sentenceIndex;
    match.wordStartIndex = from.wordIndex;
    match.atWordStart = from.atWordStart;
    match.length = j - from.start + 1;
    match.matchEnd = static_cast<int32_t>(p - text_);
    pending_.push_back(match);
  }
  havePending_ = true;
}

// One step of string k's comparison. On a difference the attempt falls back
// to the longest border of what it matched that the value continues and
// whose start the position rule allows, the start taking the scan's state
// of its own first byte; with no such border it ends.
bool DocumentScan::Advance(int32_t k, unsigned char value) {
  const StringPlan& plan = PlanOf(k);
  StringState& state = StateOf(k);
  state.lastOffer = offer_;
  const cArrow& s = *plan.arrow;
  const std::string& compared = s.compared;
  int32_t matched = state.progress;
  for (;;) {
    if (static_cast<unsigned char>(compared[static_cast<std::size_t>(matched)]) == value) {
      if (matched == state.progress && matched > 0) break;  // the attempt goes on
      const MatchSnapshot& start = ring_[(offer_ - static_cast<uint64_t>(matched)) & ringMask_];
      if (StartAllowed(s.position, start.atWordStart)) {
        state.snapshot = start;
        break;
      }
    }
    if (matched == 0) {
      state.progress = 0;
      return false;
    }
    matched = plan.border[static_cast<std::size_t>(matched)];
  }
  ++matched;
  if (matched == static_cast<int32_t>(compared.size())) {
    state.progress = 0;
    Count(k, 1);
    completed_.push_back(k);
    return false;
  }
  state.progress = matched;
  return true;
}

void DocumentScan::Count(int32_t k, int32_t by) {
  StringState& state = StateOf(k);
  state.count += by;
  if (!state.counted) {
    state.counted = true;
    counted_.push_back(k);
  }
}

template void DocumentScan::Offer<Reading::AsWritten>(unsigned char, const char*, const char*, int32_t);
template void DocumentScan::Offer<Reading::Upper>(unsigned char, const char*, const char*, int32_t);
template void DocumentScan::Offer<Reading::Modified>(unsigned char, const char*, const char*, int32_t);

}  // namespace varlo::scan
