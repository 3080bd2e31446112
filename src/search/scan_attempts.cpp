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

// A form that is not in an attempt begins one only if the values known to
// come next do not already tell it apart (StringPrefixIndex): otherwise the
// attempt would fail, and the starts after it are offered on their own.
template <Reading kReading>
void DocumentScan::Offer(unsigned char value, const char* p, const char* end, int32_t j) {
  RememberOffer(p, j);
  completed_.clear();
  std::size_t going = 0;
  for (const int32_t f : active_) {
    if (Advance(f, value)) active_[going++] = f;
  }
  active_.resize(going);
  ValuesAfter<kReading> next(*this, p, end);
  plan_.prefixes_.ForEachCandidate(value, next, [&](int32_t f) {
    if (Begin(f)) active_.push_back(f);
  });
  if (completed_.empty()) return;
  // Strings take the value in list order, so their matches join the
  // pending list in that order.
  std::sort(completed_.begin(), completed_.end(),
            [](const Completion& a, const Completion& b) { return a.string < b.string; });
  for (const Completion& completion : completed_) {
    const uint64_t startOffer = AttemptOf(completion.form).startOffer;
    const bool sure = FormOf(completion.form).position == Anywhere;
    if (sure && ShadowedAt(startOffer)) continue;
    if (sure) sureStarts_[startOffer & ringMask_] = {startOffer, offer_};
    const MatchSnapshot& from = ring_[startOffer & ringMask_];
    cMatch match;
    match.stringIndex = completion.string;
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

// One step of form f's comparison. On a difference the attempt falls back
// to the longest border of what it matched that the value continues and
// whose start the position rule allows, the start taking the scan's state
// of its own first byte; with no such border it ends.
bool DocumentScan::Advance(int32_t f, unsigned char value) {
  const StringForms::Form& form = FormOf(f);
  Attempt& attempt = AttemptOf(f);
  attempt.lastOffer = offer_;
  const unsigned char* const compared = plan_.forms_.Bytes(form);
  int32_t matched = attempt.progress;
  for (;;) {
    if (compared[matched] == value) {
      if (matched == attempt.progress && matched > 0) break;  // the attempt goes on
      const uint64_t start = offer_ - static_cast<uint64_t>(matched);
      if (StartAllowed(form.position, ring_[start & ringMask_].atWordStart)) {
        attempt.startOffer = start;
        break;
      }
    }
    if (matched == 0) {
      attempt.progress = 0;
      return false;
    }
    matched = plan_.forms_.Border(form, matched);
  }
  ++matched;
  if (matched == static_cast<int32_t>(form.length)) return Complete(f);
  attempt.progress = matched;
  return true;
}

// Advance from no attempt, by a value that the index found to be the
// form's first.
bool DocumentScan::Begin(int32_t f) {
  Attempt& attempt = AttemptOf(f);
  // Every form in an attempt took the value already.
  if (attempt.lastOffer == offer_) return false;
  attempt.lastOffer = offer_;
  const StringForms::Form& form = FormOf(f);
  if (!StartAllowed(form.position, ring_[offer_ & ringMask_].atWordStart)) return false;
  attempt.startOffer = offer_;
  if (form.length == 1) return Complete(f);
  attempt.progress = 1;
  return true;
}

bool DocumentScan::Complete(int32_t f) {
  const StringForms::Form& form = FormOf(f);
  AttemptOf(f).progress = 0;
  for (uint32_t e = form.strings; e < form.stringsEnd; ++e) {
    const auto entry = static_cast<int32_t>(e);
    Count(entry, 1);
    completed_.push_back({StringAt(entry), f});
  }
  return false;
}

// A start is in the ring for as long as an attempt from it goes on, and no
// two starts in it share a place.
bool DocumentScan::ShadowedAt(uint64_t startOffer) const {
  if (options_.inOrder) return false;
  const SureStart& sure = sureStarts_[startOffer & ringMask_];
  return sure.startOffer == startOffer && sure.pushedAt > separatorOffer_;
}

void DocumentScan::Count(int32_t entry, int32_t by) {
  StringState& state = StateAt(entry);
  state.count += by;
  if (!state.counted) {
    state.counted = true;
    counted_.push_back(entry);
  }
}

template void DocumentScan::Offer<Reading::AsWritten>(unsigned char, const char*, const char*, int32_t);
template void DocumentScan::Offer<Reading::Upper>(unsigned char, const char*, const char*, int32_t);
template void DocumentScan::Offer<Reading::Modified>(unsigned char, const char*, const char*, int32_t);

}  // namespace varlo::scan
