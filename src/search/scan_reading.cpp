#include "search/scan_engine.h"

#include <algorithm>

#include "document/view_positions.h"

namespace varlo::scan {

DocumentScan::DocumentScan(const ScanPlan& plan, TargetRecorder& recorder)
    : plan_(plan),
      options_(plan.request_),
      tables_(plan.tables_),
      filter_(plan.filter_),
      recorder_(recorder),
      states_(plan.strings_.size()),
      inAttempt_(plan.forms_.size()),
      ring_(plan.ringSize_),
      ringMask_(plan.ringSize_ - 1),
      sureStarts_(plan.ringSize_) {
  if (plan.busyPrefilter_.Active()) busyHeld_ = plan.busyPrefilter_.Walk();
  if (plan.quietPrefilter_.Active()) quietHeld_ = plan.quietPrefilter_.Walk();
  if (plan.idlePrefilter_.Active()) idleHeld_ = plan.idlePrefilter_.Walk();
}

void DocumentScan::Run(std::string_view text, const TextRegion& region) {
  text_ = text.data();
  breaks_ = region.breaksBefore;
  const std::string_view bytes = text.substr(region.begin, region.end - region.begin);
  switch (plan_.reading_) {
    case Reading::AsWritten: RunAs<Reading::AsWritten>(bytes); break;
    case Reading::Upper: RunAs<Reading::Upper>(bytes); break;
    case Reading::Modified: RunAs<Reading::Modified>(bytes); break;
  }
}

// The first byte at or after `p` that needs a step, under `events`; `end` at
// the latest. The byte after each byte before `end` is at most the
// terminating NUL, and the plain bytes after a plain byte end before it.
// The prefilter passes over the bytes that need no step in bulk; the table
// decides at each byte where it stops, and which separators on the way go
// to `passing`, in text order.
template <typename Passing>
const char* DocumentScan::NextEvent(const std::vector<unsigned char>& events, std::optional<simd::HeldPositions>& held,
                                    const char* p, const char* end, Passing&& passing) {
  const unsigned char* const table = events.data();
  if (held) {
    // The prefilter's windows end before the NUL; the table reads the last
    // two bytes.
    const char* const last = end - std::min<std::ptrdiff_t>(end - p, 2);
    for (;; ++p) {
      p = held->First(p, last);
      if (p == last) break;
      const unsigned char e = table[static_cast<unsigned char>(p[0]) << 8 | static_cast<unsigned char>(p[1])];
      if (e == kPassingSeparator) {
        passing(p);
      } else if (e == kStep || (e != 0 && MayBeginAmongPlain(p))) {
        // The walk holds little more than the windows, which rule out
        // nearly all that ThirdMayFollow would.
        return p;
      }
    }
  }
  for (; p != end; ++p) {
    const unsigned char e = table[static_cast<unsigned char>(p[0]) << 8 | static_cast<unsigned char>(p[1])];
    if (e == 0) [[likely]]
      continue;
    if (e == kPassingSeparator) {
      passing(p);
    } else if (e == kStep || (ThirdMayFollow(p) && MayBeginAmongPlain(p))) {
      break;
    }
  }
  return p;
}

bool DocumentScan::MayBeginAmongPlain(const char* p) const {
  const char* q = p;
  // Reads no further once a value is not known: the NUL at the end is not.
  return filter_.MayBeginAt(plan_.selfValue_[static_cast<unsigned char>(*p)], [&] {
    for (int bytes = 0; bytes < kLookAhead; ++bytes) {
      const auto c = static_cast<unsigned char>(*++q);
      const int a = plan_.ahead_[c];
      if (a == kAheadSkip) continue;
      return a == kAheadPair ? int{ValueWithoutPair(q)} : a;
    }
    return StartFilter::kUnknown;
  });
}

template <Reading kReading>
void DocumentScan::RunAs(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  last_ = begin;
  pending_.SetText(text_);
  // The busy and quiet tables let no separator pass.
  const auto noSeparatorPassed = [](const char*) {};
  for (const char* p = begin; p != end; ++p) {
    if (active_.size() == 1 && level_ == 0 && substitution_.Idle()) {
      p = Continue(p, end);
      if (p == end) break;
    } else if (active_.empty() && substitution_.Idle()) {
      if (!havePending_) {
        p = PassIdle<kReading>(p, end);
      } else if (Quiet()) {
        const char* q = NextEvent(plan_.quietEvents_, quietHeld_, p, end, noSeparatorPassed);
        // A letter where the bytes after it, read as the scan will, begin no
        // string needs no step: the words around it are found by Sync.
        for (const char* next; q != end && (next = PassFrom<kReading>(q, end)) != q;) {
          q = NextEvent(plan_.quietEvents_, quietHeld_, next, end, noSeparatorPassed);
        }
        if (q != p) Sync(p, q);
        p = q;
      } else if (level_ == 0) {
        const char* q = NextEvent(plan_.busyEvents_, busyHeld_, p, end, noSeparatorPassed);
        if (q != p) last_ = q - 1;
        p = q;
      }
      if (p == end) break;
    }
    Step<kReading>(p, end);
  }
  // Matches whose context never closed are dropped with the scan.
}

template <Reading kReading>
const char* DocumentScan::PassFrom(const char* q, const char* end) const {
  const unsigned char v = plan_.selfValue_[static_cast<unsigned char>(*q)];
  const auto& upper = tables_.upperTable;
  if (v == 0) return q;
  if constexpr (kReading == Reading::Modified) {
    if (plan_.pairBegins_[upper[static_cast<unsigned char>(q[0])] << 8 | upper[static_cast<unsigned char>(q[1])]]) {
      // The substitution that the first two bytes allow may not match.
      SubstitutionState state;
      (void)NextModifiedChar(tables_, state, q);
      if (!state.Idle()) {
        const bool passes = plan_.testsStops_ && PassesOver(*state.pair, q, end);
        return passes ? q + state.pair->from.size() : q;
      }
    }
  }
  if (!plan_.testsStops_) return MayBeginAmongPlain(q) ? q : q + 1;
  // As the step would find it: the value is offered only where the values
  // after it may begin a string.
  return filter_.Begins(v) && filter_.MayBeginAt(v, ValuesAfter<kReading>(*this, q, end)) ? q : q + 1;
}

bool DocumentScan::PassesOver(const cStrPair& pair, const char* q, const char* end) const {
  if (!plan_.quietPairs_[static_cast<std::size_t>(&pair - tables_.substitutionPairs.data())]) return false;
  if (end - q < static_cast<std::ptrdiff_t>(pair.from.size())) return false;
  return std::all_of(q, q + pair.from.size(),
                     [&](char c) { return plan_.selfValue_[static_cast<unsigned char>(c)] != 0; });
}

// Takes the one attempt in progress on through plain bytes where no other
// match may begin, as long as they continue it and do not end it; what is
// left (a difference, the end of the string, anything else) is stepped.
const char* DocumentScan::Continue(const char* p, const char* end) {
  Attempt& attempt = active_.front();
  const StringForms::Form& form = FormOf(attempt.form);
  const unsigned char* const compared = plan_.forms_.Bytes(form);
  const auto lastByte = static_cast<int32_t>(form.length) - 1;
  const unsigned char* const table = plan_.busyEvents_.data();
  int32_t progress = attempt.progress;
  for (; p != end && progress < lastByte; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (plan_.selfValue_[c] != compared[progress]) break;
    const unsigned char e = table[c << 8 | static_cast<unsigned char>(p[1])];
    if (e == kStep || (e == kMayBegin && ThirdMayFollow(p) && MayBeginAmongPlain(p))) break;
    if (form.fallsBack) {
      // A later difference may take a new start here.
      RememberOffer(p, static_cast<int32_t>(p - text_) + breaks_);
    }
    last_ = p;
    ++progress;
  }
  attempt.progress = progress;
  return p;
}

// Brings the scan to where stepping through [from, to) would have left it.
// The scan is quiet and no attempt is in progress, and those bytes hold no
// line break and no sentence separator: they are letters, symbols and word
// separators, whose only effects are the last compared byte, the level and
// the words they begin. Word, sentence and paragraph starts are read only
// when an attempt begins, so the current word is looked for only when the
// byte at `to` may begin one; a sentence or paragraph that begins in the
// range is always noted.
void DocumentScan::Sync(const char* from, const char* to) {
  auto kind = [this](const char* q) { return plan_.kind_[static_cast<unsigned char>(*q)]; };
  auto startWord = [this](const char* q) {
    const auto i = static_cast<int32_t>(q - text_);
    StartWord(q, i, i + breaks_);
  };
  auto firstCompared = [&](const char* q) {
    while (kind(q) != kCompared) ++q;
    return q;
  };
  const char* lastCompared = nullptr;
  bool trailingSeparator = false;
  for (const char* q = to; q != from;) {
    --q;
    if (kind(q) == kCompared) {
      lastCompared = q;
      break;
    }
    trailingSeparator = trailingSeparator || kind(q) == kSeparating;
  }
  if (lastCompared == nullptr) {
    if (trailingSeparator) level_ = std::max(level_, static_cast<int>(WordSeparator));
    return;
  }
  last_ = lastCompared;
  const int before = level_;
  if (before >= SentenceSeparator) startWord(firstCompared(from));
  if (tables_.charClass[static_cast<unsigned char>(*to)] < SentenceSeparator) {
    const char* separator = lastCompared;
    while (separator != from && kind(separator - 1) != kSeparating) --separator;
    if (separator != from) {
      level_ = WordSeparator;
      startWord(firstCompared(separator));
    } else if (before != 0 && before < SentenceSeparator) {
      startWord(firstCompared(from));
    }
  }
  level_ = trailingSeparator ? WordSeparator : 0;
}

// The separators that the idle table lets the scan pass (kPassingSeparator)
// are taken where they stand, as their steps would take them: with no
// attempt and nothing pending, a separator only ends the sentences and
// paragraphs of earlier occurrences and raises the level, and a line break
// is counted. The bytes between them are brought up by Sync.
template <Reading kReading>
const char* DocumentScan::PassIdle(const char* p, const char* end) {
  const char* synced = p;  // the scan's state is that before `synced`
  auto passing = [&](const char* separator) {
    if (separator != synced) Sync(synced, separator);
    const auto c = static_cast<unsigned char>(*separator);
    IdleSeparator(tables_.charClass[c]);
    if (IsLineBreakByte(c)) ++breaks_;
    synced = separator + 1;
  };
  const char* q = NextEvent(plan_.idleEvents_, idleHeld_, p, end, passing);
  for (const char* next; q != end && (next = PassFrom<kReading>(q, end)) != q;) {
    q = NextEvent(plan_.idleEvents_, idleHeld_, next, end, passing);
  }
  if (q != synced) Sync(synced, q);
  return q;
}

template <Reading kReading>
void DocumentScan::Step(const char* p, const char* end) {
  const auto c = static_cast<unsigned char>(*p);
  const int cls = tables_.charClass[c];
  const auto i = static_cast<int32_t>(p - text_);
  const int32_t j = i + breaks_;
  if (cls >= WordSeparator) {
    if (active_.empty() && !havePending_) {
      IdleSeparator(cls);
    } else {
      Separator(cls, i, j);
    }
  } else if (cls == Letter || kReading == Reading::AsWritten) {
    last_ = p;
    const unsigned char value = ValueAt<kReading>(p, substitution_);
    if (level_ != 0) StartWord(p, i, j);
    if (value != 0 && (!active_.empty() ||
                       (filter_.Begins(value) && filter_.MayBeginAt(value, ValuesAfter<kReading>(*this, p, end))))) {
      Offer<kReading>(value, p, end, j);
    }
  }
  if (IsLineBreakByte(c)) ++breaks_;
}

void DocumentScan::StartWord(const char* p, int32_t i, int32_t j) {
  if (level_ == ParagraphSeparator) {
    paragraphIndex_ = i;
    paragraphPos_ = j;
  }
  if (level_ >= SentenceSeparator) {
    sentenceIndex_ = i;
    sentencePos_ = j;
  }
  wordPtr_ = p;
  wordIndex_ = i;
  switch (options_.context) {
    case Context::Word:
      contextIndex_ = i;
      contextPos_ = j;
      break;
    case Context::Sentence:
      contextIndex_ = sentenceIndex_;
      contextPos_ = sentencePos_;
      break;
    case Context::Paragraph:
      contextIndex_ = paragraphIndex_;
      contextPos_ = paragraphPos_;
      break;
    default:
      contextIndex_ = 0;
      contextPos_ = -1;
      break;
  }
  level_ = 0;
}

}  // namespace varlo::scan
