#include "search/scan_engine.h"

#include <algorithm>
#include <bitset>
#include <unordered_map>

#include "document/view_positions.h"

namespace varlo::scan {

DocumentScan::DocumentScan(const SearchRequest& options, cArrowList& strings, const cFilterList& filters,
                           const RuleTables& tables, TargetRecorder& recorder)
    : options_(options),
      tables_(tables),
      filters_(filters),
      recorder_(recorder),
      noFilters_(filters.empty()),
      wordSeparatorsPass_(options.context != Context::Word &&
                          (options.context != Context::Text || options.ignoreSeparators)),
      filter_(strings) {
  std::unordered_map<const cArrow*, int32_t> indexOf;
  for (std::size_t k = 0; k < strings.size(); ++k) {
    indexOf.emplace(strings[k].get(), static_cast<int32_t>(k));
  }
  for (int cls = WordSeparator; cls <= ParagraphSeparator; ++cls) {
    resetsAt_[static_cast<std::size_t>(cls)] = options.context == Context::Text
                                                   ? !options.ignoreSeparators || cls >= SentenceSeparator
                                                   : EndsContext(options.context, cls);
  }
  std::size_t longest = 1;
  std::vector<const std::string*> forms(strings.size());
  std::vector<int32_t> indexed;
  plans_.resize(strings.size());
  for (std::size_t k = 0; k < strings.size(); ++k) {
    cArrow& s = *strings[k];
    StringPlan& plan = plans_[k];
    plan.arrow = &s;
    forms[k] = &s.compared;
    plan.border = Borders(s.compared);
    plan.fallsBack = std::any_of(plan.border.begin(), plan.border.end(), [](int32_t b) { return b > 0; });
    plan.user = s.source == nullptr;
    if (!plan.user) {
      const auto found = indexOf.find(s.source);
      if (found != indexOf.end()) plan.sourceIndex = found->second;
    }
    if (plan.user && !s.exclude) ++requiredStrings_;
    s.count = 0;
    s.progress = 0;
    s.orderPending = true;
    // A compared value is never 0: a string holding one never matches.
    if (!s.compared.empty() && s.compared.find('\0') == std::string::npos) {
      indexed.push_back(static_cast<int32_t>(k));
      longest = std::max(longest, s.compared.size());
    }
  }
  prefixes_.Build(forms, indexed);
  std::size_t ringSize = 1;
  while (ringSize < longest) ringSize *= 2;
  ring_.resize(ringSize);
  ringMask_ = ringSize - 1;
}

void DocumentScan::Run(std::string_view text) {
  switch (options_.orthography) {
    case Orthography::Identical: RunAs<Reading::AsWritten>(text); break;
    case Orthography::Upper: RunAs<Reading::Upper>(text); break;
    default: RunAs<Reading::Modified>(text); break;
  }
}

// A byte is plain when the scan would only note it as the last compared
// byte: a letter inside a word that yields a value of its own, begins no
// substitution and is no line break. Two tables, indexed by a byte and the
// one after it, say which bytes need a step of their own (kStep), which may
// need one if the values after them continue the beginning of a string
// (kMayBegin: read from the byte tables, without leaving the bulk loop), and
// which need none (0):
// - while matches are pending, every byte that is not plain, and a plain
//   byte where a match may begin;
// - with nothing pending, only line breaks, sentence and paragraph
//   separators, bytes that may begin a substitution, and plain bytes where a
//   match may begin: the words skipped in between are found again by Sync.
template <Reading kReading>
void DocumentScan::MarkEvents() {
  // Where a substitution may begin: by the first two bytes of its `from`.
  std::array<bool, 256> pairFirst{};
  // The first values that the substitutions beginning with each byte yield;
  // 0 for one that yields none, after which the next value is not known.
  std::array<std::bitset<256>, 256> pairYields{};
  pairBegins_.reset();
  for (const cStrPair& pair : tables_.substitutionPairs) {
    if (pair.from.empty()) continue;
    const auto first = static_cast<unsigned char>(pair.from[0]);
    pairFirst[first] = true;
    pairYields[first].set(pair.to.empty() ? 0 : static_cast<unsigned char>(pair.to[0]));
    for (std::size_t n = 0; n < 256; ++n) {
      if (pair.from.size() < 2 || static_cast<unsigned char>(pair.from[1]) == n) {
        pairBegins_.set(first << 8 | n);
      }
    }
  }
  std::array<bool, 256> quietStep{};
  for (std::size_t c = 0; c < 256; ++c) {
    const int cls = tables_.charClass[c];
    const auto upper = tables_.upperTable[c];
    const bool compared = cls == Letter || (kReading == Reading::AsWritten && cls == Symbol);
    unsigned char v = static_cast<unsigned char>(c);
    if constexpr (kReading == Reading::Upper) v = upper;
    if constexpr (kReading == Reading::Modified) v = tables_.substitutionTable[upper];
    const bool lineBreak = IsLineBreakByte(static_cast<unsigned char>(c));
    selfValue_[c] = compared && !lineBreak ? v : 0;
    mayBeginPair_[c] = kReading == Reading::Modified && pairFirst[upper];
    kind_[c] = cls >= WordSeparator ? kSeparating : compared ? kCompared : kPassedOver;
    quietStep[c] = c == 0 || lineBreak || cls >= SentenceSeparator;
    if (cls >= WordSeparator) {
      ahead_[c] = resetsAt_[static_cast<std::size_t>(cls)] ? StartFilter::kEnded : kAheadSkip;
    } else if (!compared) {
      ahead_[c] = kAheadSkip;
    } else if (mayBeginPair_[c]) {
      ahead_[c] = kAheadPair;
    } else {
      ahead_[c] = selfValue_[c];  // 0, not known, for a line break
    }
  }
  ahead_[0] = StartFilter::kUnknown;
  busyEvents_.assign(1u << 16, kStep);
  quietEvents_.assign(1u << 16, 0);
  for (std::size_t c = 0; c < 256; ++c) {
    const unsigned char v = selfValue_[c];
    const auto upper = tables_.upperTable[c];
    for (std::size_t n = 0; n < 256; ++n) {
      const bool substitutes =
          kReading == Reading::Modified && kind_[c] == kCompared && pairBegins_[upper << 8 | tables_.upperTable[n]];
      const bool plain = v != 0 && !substitutes;
      // The value of the next byte is its own unless a substitution begins
      // there, which the byte after it decides.
      const unsigned char w = selfValue_[n];
      unsigned char begin = 0;
      if (plain && filter_.Begins(v)) {
        if (filter_.EndsWithin(v, 0)) {
          begin = kStep;
        } else if (w == 0) {
          begin = kMayBegin;
        } else if (mayBeginPair_[n]) {
          // The next value is the byte's own or the first of a substitution.
          const std::bitset<256>& yields = pairYields[tables_.upperTable[n]];
          bool may = yields[0] || filter_.MayFollow(v, w);
          for (std::size_t y = 1; y < 256 && !may; ++y) {
            may = yields[y] && filter_.MayFollow(v, static_cast<unsigned char>(y));
          }
          begin = may ? kMayBegin : 0;
        } else if (filter_.EndsWithin(v, w)) {
          begin = kStep;
        } else if (filter_.MayFollow(v, w)) {
          begin = kMayBegin;
        }
      }
      busyEvents_[c << 8 | n] = plain ? begin : kStep;
      quietEvents_[c << 8 | n] = quietStep[c] || substitutes ? kStep : begin;
    }
  }
}

// The first byte at or after `p` that needs a step, under `events`; `end` at
// the latest. The byte after each byte before `end` is at most the
// terminating NUL, and the plain bytes after a plain byte end before it.
const char* DocumentScan::NextEvent(const std::vector<unsigned char>& events, const char* p, const char* end) const {
  const unsigned char* const table = events.data();
  for (; p != end; ++p) {
    const unsigned char e = table[static_cast<unsigned char>(p[0]) << 8 | static_cast<unsigned char>(p[1])];
    if (e == 0) [[likely]]
      continue;
    if (e == kStep || (ThirdMayFollow(p) && MayBeginAmongPlain(p))) break;
  }
  return p;
}

bool DocumentScan::MayBeginAmongPlain(const char* p) const {
  const char* q = p;
  // Reads no further once a value is not known: the NUL at the end is not.
  return filter_.MayBeginAt(selfValue_[static_cast<unsigned char>(*p)], [&] {
    for (int bytes = 0; bytes < kLookAhead; ++bytes) {
      const auto c = static_cast<unsigned char>(*++q);
      const int a = ahead_[c];
      if (a == kAheadSkip) continue;
      return a == kAheadPair ? int{ValueWithoutPair(q)} : a;
    }
    return StartFilter::kUnknown;
  });
}

template <Reading kReading>
void DocumentScan::RunAs(std::string_view text) {
  MarkEvents<kReading>();
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  text_ = last_ = begin;
  for (const char* p = begin; p != end; ++p) {
    if (active_.size() == 1 && level_ == 0 && substitution_.Idle()) {
      p = Continue(p, end);
      if (p == end) break;
    } else if (active_.empty() && substitution_.Idle()) {
      if (Quiet()) {
        const char* q = NextEvent(quietEvents_, p, end);
        // A letter where the bytes after it, read as the scan will, begin no
        // string needs no step: the words around it are found by Sync.
        while (q != end && !NeedsStep<kReading>(q)) q = NextEvent(quietEvents_, q + 1, end);
        if (q != p) Sync(p, q);
        p = q;
      } else if (level_ == 0) {
        const char* q = NextEvent(busyEvents_, p, end);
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
bool DocumentScan::NeedsStep(const char* q) const {
  const unsigned char v = selfValue_[static_cast<unsigned char>(*q)];
  const auto& upper = tables_.upperTable;
  if (v == 0) return true;
  if constexpr (kReading == Reading::Modified) {
    if (pairBegins_[upper[static_cast<unsigned char>(q[0])] << 8 | upper[static_cast<unsigned char>(q[1])]]) {
      // The substitution that the first two bytes allow may not match.
      SubstitutionState state;
      (void)NextModifiedChar(tables_, state, q);
      if (!state.Idle()) return true;
    }
  }
  return MayBeginAmongPlain(q);
}

// Takes the one attempt in progress on through plain bytes where no other
// match may begin, as long as they continue it and do not end it; what is
// left (a difference, the end of the string, anything else) is stepped.
const char* DocumentScan::Continue(const char* p, const char* end) {
  StringPlan& plan = plans_[static_cast<std::size_t>(active_.front())];
  cArrow& s = *plan.arrow;
  const std::string& compared = s.compared;
  const auto lastByte = static_cast<int32_t>(compared.size()) - 1;
  const unsigned char* const table = busyEvents_.data();
  int32_t progress = s.progress;
  for (; p != end && progress < lastByte; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (selfValue_[c] != static_cast<unsigned char>(compared[static_cast<std::size_t>(progress)])) break;
    const unsigned char e = table[c << 8 | static_cast<unsigned char>(p[1])];
    if (e == kStep || (e == kMayBegin && ThirdMayFollow(p) && MayBeginAmongPlain(p))) break;
    if (plan.fallsBack) {
      // A later difference may take a new start here.
      RememberOffer(p, static_cast<int32_t>(p - text_) + breaks_);
    }
    last_ = p;
    ++progress;
  }
  s.progress = progress;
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
  auto kind = [this](const char* q) { return kind_[static_cast<unsigned char>(*q)]; };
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
