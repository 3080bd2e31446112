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

std::vector<int32_t> Borders(const std::string& s) {
  std::vector<int32_t> border(s.size() + 1, 0);
  int32_t k = 0;
  for (std::size_t p = 1; p < s.size(); ++p) {
    while (k > 0 && s[p] != s[static_cast<std::size_t>(k)]) k = border[static_cast<std::size_t>(k)];
    if (s[p] == s[static_cast<std::size_t>(k)]) ++k;
    border[p + 1] = k;
  }
  return border;
}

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
  prefixes_.ForEachCandidate(value, next, [&](int32_t k) {
    if (plans_[static_cast<std::size_t>(k)].lastOffer == offer_) return;
    if (Advance(k, value)) active_.push_back(k);
  });
  if (completed_.empty()) return;
  // Strings take the value in list order, so their matches join the
  // pending list in that order.
  std::sort(completed_.begin(), completed_.end());
  for (const int32_t k : completed_) {
    const cArrow& s = *plans_[static_cast<std::size_t>(k)].arrow;
    const MatchSnapshot& from = s.snapshot;
    cMatch& match = pending_.emplace_back();
    match.string = &s;
    match.stringIndex = k;
    match.wordStart = from.wordPtr;
    match.matchStart = from.matchPtr;
    match.start = from.start;
    match.contextStart = from.contextPos;
    match.contextIndex = from.contextIndex;
    match.paragraphStart = from.paragraphIndex;
    match.sentenceStart = from.sentenceIndex;
    match.wordStartIndex = from.wordIndex;
    match.atWordStart = from.atWordStart;
    match.length = j - from.start + 1;
    match.byteLength = static_cast<int32_t>(p - from.matchPtr + 1);
  }
  havePending_ = true;
}

// One step of string k's comparison. On a difference the attempt falls back
// to the longest border of what it matched that the value continues and
// whose start the position rule allows, the start taking the scan's state
// of its own first byte; with no such border it ends.
bool DocumentScan::Advance(int32_t k, unsigned char value) {
  StringPlan& plan = plans_[static_cast<std::size_t>(k)];
  plan.lastOffer = offer_;
  cArrow& s = *plan.arrow;
  const std::string& compared = s.compared;
  int32_t matched = s.progress;
  for (;;) {
    if (static_cast<unsigned char>(compared[static_cast<std::size_t>(matched)]) == value) {
      if (matched == s.progress && matched > 0) break;  // the attempt goes on
      const MatchSnapshot& start = ring_[(offer_ - static_cast<uint64_t>(matched)) & ringMask_];
      if (StartAllowed(s.position, start.atWordStart)) {
        s.snapshot = start;
        break;
      }
    }
    if (matched == 0) {
      s.progress = 0;
      return false;
    }
    matched = plan.border[static_cast<std::size_t>(matched)];
  }
  ++matched;
  if (matched == static_cast<int32_t>(compared.size())) {
    s.progress = 0;
    Count(k, 1);
    completed_.push_back(k);
    return false;
  }
  s.progress = matched;
  return true;
}

void DocumentScan::Count(int32_t k, int32_t by) {
  StringPlan& plan = plans_[static_cast<std::size_t>(k)];
  plan.arrow->count += by;
  if (!plan.counted) {
    plan.counted = true;
    counted_.push_back(k);
  }
}

template void DocumentScan::Offer<Reading::AsWritten>(unsigned char, const char*, const char*, int32_t);
template void DocumentScan::Offer<Reading::Upper>(unsigned char, const char*, const char*, int32_t);
template void DocumentScan::Offer<Reading::Modified>(unsigned char, const char*, const char*, int32_t);

}  // namespace varlo::scan
