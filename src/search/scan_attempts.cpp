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
  ended_.clear();
  std::size_t going = 0;
  for (Attempt& attempt : active_) {
    if (Advance(attempt, value)) {
      active_[going++] = attempt;
    } else {
      ended_.push_back(attempt.form);
    }
  }
  active_.resize(going);
  ValuesAfter<kReading> next(*this, p, end);
  plan_.prefixes_.ForEachCandidate(value, next, [&](int32_t f) { Begin(f); });
  for (const int32_t f : ended_) inAttempt_[static_cast<std::size_t>(f)] = false;
  if (completed_.empty()) return;
  // Strings take the value in list order, so their matches join the
  // pending list in that order.
  std::sort(completed_.begin(), completed_.end(),
            [](const Completion& a, const Completion& b) { return a.string < b.string; });
  for (const Completion& completion : completed_) {
    const uint64_t startOffer = completion.startOffer;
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

// One step of an attempt's comparison. On a difference the attempt falls
// back to the longest border of what it matched that the value continues
// and whose start the position rule allows, the start taking the scan's
// state of its own first byte; with no such border it ends.
bool DocumentScan::Advance(Attempt& attempt, unsigned char value) {
  const StringForms::Form& form = FormOf(attempt.form);
  const unsigned char* const compared = plan_.forms_.Bytes(form);
  int32_t matched = attempt.progress;
  for (;;) {
    if (compared[matched] == value) {
      if (matched == attempt.progress) break;  // the attempt goes on
      const uint64_t start = offer_ - static_cast<uint64_t>(matched);
      if (StartAllowed(form.position, ring_[start & ringMask_].atWordStart)) {
        attempt.startOffer = start;
        break;
      }
    }
    if (matched == 0) return false;
    matched = plan_.forms_.Border(form, matched);
  }
  ++matched;
  if (matched == static_cast<int32_t>(form.length)) return Complete(attempt.form, attempt.startOffer);
  attempt.progress = matched;
  return true;
}

void DocumentScan::Begin(int32_t f) {
  // Every form in an attempt took the value already.
  if (inAttempt_[static_cast<std::size_t>(f)]) return;
  const StringForms::Form& form = FormOf(f);
  if (!StartAllowed(form.position, ring_[offer_ & ringMask_].atWordStart)) return;
  if (form.length == 1) {
    Complete(f, offer_);
    return;
  }
  active_.push_back({f, 1, offer_});
  inAttempt_[static_cast<std::size_t>(f)] = true;
}

bool DocumentScan::Complete(int32_t f, uint64_t startOffer) {
  const StringForms::Form& form = FormOf(f);
  for (uint32_t e = form.strings; e < form.stringsEnd; ++e) {
    const auto entry = static_cast<int32_t>(e);
    Count(entry, 1);
    completed_.push_back({StringAt(entry), f, startOffer});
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
