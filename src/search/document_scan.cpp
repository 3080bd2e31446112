#include "search/document_scan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "document/view_positions.h"
#include "orthography/compared_forms.h"
#include "search/match.h"
#include "search/start_filter.h"
#include "search/target_recorder.h"

namespace varlo {

namespace {

// How document bytes become compared values.
enum class Reading { AsWritten, Upper, Modified };

// What the scan knows of one string besides its own scan fields.
struct StringPlan {
  cArrow* arrow = nullptr;
  // border[p]: length of the longest proper prefix of the first p compared
  // bytes that is also a suffix of them, where a failed attempt falls back.
  std::vector<int32_t> border;
  int32_t sourceIndex = -1;  // index of `source` in the list, -1 when none
  bool user = true;          // no source: one of the user's strings
  bool counted = false;      // on the list of strings whose count was raised
  uint64_t lastOffer = 0;    // the last value offered to it
};

bool StartAllowed(int position, bool atWordStart) {
  switch (position) {
    case WordStart:
    case WholeWord: return atWordStart;
    case WordMiddle: return !atWordStart;
    default: return true;
  }
}

// Whether the end of the word where a match ended keeps it.
bool EndAllowed(int position, bool atWordStart, bool endsWord) {
  switch (position) {
    case WordEnd: return endsWord;
    case WordMiddle: return !atWordStart && !endsWord;
    case WholeWord: return atWordStart && endsWord;
    default: return true;
  }
}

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

class DocumentScan {
 public:
  DocumentScan(const SearchRequest& options, cArrowList& strings, const cFilterList& filters,
               const RuleTables& tables, TargetRecorder& recorder);

  void Run(std::string_view text);

 private:
  template <Reading kReading>
  void MarkEvents();
  template <Reading kReading>
  void RunAs(std::string_view text);
  template <Reading kReading>
  void Step(const char* p, const char* end);
  void Sync(const char* from, const char* to);
  [[nodiscard]] const char* NextEvent(const std::vector<unsigned char>& events, const char* p,
                                      const char* end) const;
  // Whether a word separator can only begin a word: nothing is pending
  // whose word has not ended, and word separators close no context and
  // record nothing.
  [[nodiscard]] bool Quiet() const {
    return !havePending_ || (wordFrom_ == pending_.size() && wordSeparatorsPass_);
  }
  template <Reading kReading>
  [[nodiscard]] unsigned char ValueAt(const char* p, SubstitutionState& state) const;

  void StartWord(const char* p, int32_t i, int32_t j);
  // Reads the values offered after `p` one by one, as the scan will offer
  // them while an attempt goes on: through separators that reset no string,
  // passed-over symbols and bytes yielding nothing. StartFilter::kEnded once
  // a separator resets the strings or the text ends.
  template <Reading kReading>
  class ValuesAfter;
  template <Reading kReading>
  void Offer(unsigned char value, const char* p, const char* end, int32_t j);
  // True when string k is in an attempt afterwards.
  [[nodiscard]] bool Advance(int32_t k, unsigned char value);
  void Separator(int cls, int32_t i, int32_t j);
  void IdleSeparator(int cls);
  void ResolveWordEnds(int cls);
  void CloseContext(int32_t j, int32_t i);
  [[nodiscard]] bool ContextTest();
  void FillOccurrenceEnds(int cls);
  void RecordPending(int cls);
  void ResetStrings();
  void Count(int32_t k, int32_t by);
  [[nodiscard]] int32_t LastIndex() const { return static_cast<int32_t>(last_ - text_); }

  const SearchRequest& options_;
  const RuleTables& tables_;
  const cFilterList& filters_;
  TargetRecorder& recorder_;
  const bool noFilters_;
  const bool wordSeparatorsPass_;
  // Separators of each class that reset every string.
  std::array<bool, 5> resetsAt_{};
  std::vector<StringPlan> plans_;
  int32_t requiredStrings_ = 0;  // user strings that are not excluded

  // The strings whose compared form begins with each value, in list order.
  std::array<uint32_t, 257> firstFrom_{};
  std::vector<int32_t> firstStrings_;
  StartFilter filter_;
  // Indexed by a byte and the one after it: whether the first needs a step
  // of its own, while matches are pending and while none are (MarkEvents).
  static constexpr unsigned char kStep = 1;
  static constexpr unsigned char kMayBegin = 2;
  std::vector<unsigned char> busyEvents_;
  std::vector<unsigned char> quietEvents_;
  // The value of each plain byte, 0 for the others.
  std::array<unsigned char, 256> plainValue_{};
  // What each byte is to the words: compared, passed over (a symbol while
  // symbols are skipped) or separating.
  static constexpr unsigned char kCompared = 0;
  static constexpr unsigned char kPassedOver = 1;
  static constexpr unsigned char kSeparating = 2;
  std::array<unsigned char, 256> kind_{};

  // Strings with an attempt in progress.
  std::vector<int32_t> active_;
  std::vector<int32_t> completed_;  // strings that completed a match at this value
  std::vector<int32_t> counted_;    // strings whose count was raised since the last reset
  std::vector<int32_t> orderMet_;   // user strings met by the last order test

  // The scan's state at each of the last values offered, so that an attempt
  // that falls back can take the state of its new start.
  std::vector<MatchSnapshot> ring_;
  uint64_t ringMask_ = 0;
  uint64_t offer_ = 0;

  // The current word, sentence, paragraph and context.
  int level_ = ParagraphSeparator;  // the text starts as after a paragraph break
  const char* wordPtr_ = nullptr;
  int32_t wordIndex_ = 0;
  int32_t sentenceIndex_ = 0;
  int32_t sentencePos_ = 0;
  int32_t paragraphIndex_ = 0;
  int32_t paragraphPos_ = 0;
  int32_t contextIndex_ = 0;
  int32_t contextPos_ = -1;
  SubstitutionState substitution_;

  const char* text_ = nullptr;
  int32_t breaks_ = 0;  // line breaks before the byte being read
  const char* last_ = nullptr;  // the last compared byte read; the first byte at the start

  std::vector<cMatch> pending_;
  bool havePending_ = false;
  // Pending matches from these indices on still lack the end of their word,
  // sentence and paragraph; each suffix holds the next.
  std::size_t wordFrom_ = 0;
  std::size_t sentenceFrom_ = 0;
  std::size_t paragraphFrom_ = 0;

  // Occurrences recorded in this scan whose sentence, or only paragraph,
  // has not ended yet.
  std::vector<OccurrenceRef> sentenceOpen_;
  std::vector<OccurrenceRef> paragraphOpen_;
};

DocumentScan::DocumentScan(const SearchRequest& options, cArrowList& strings,
                           const cFilterList& filters, const RuleTables& tables,
                           TargetRecorder& recorder)
    : options_(options),
      tables_(tables),
      filters_(filters),
      recorder_(recorder),
      noFilters_(filters.empty()),
      wordSeparatorsPass_(options.context != ContextWord &&
                          (options.context != ContextText || options.ignoreSeparators)),
      filter_(strings) {
  std::unordered_map<const cArrow*, int32_t> indexOf;
  for (std::size_t k = 0; k < strings.size(); ++k) {
    indexOf.emplace(strings[k].get(), static_cast<int32_t>(k));
  }
  for (int cls = WordSeparator; cls <= ParagraphSeparator; ++cls) {
    const int context = options.context;
    resetsAt_[static_cast<std::size_t>(cls)] =
        context == ContextText ? !options.ignoreSeparators || cls >= SentenceSeparator
                               : cls > context;
  }
  std::size_t longest = 1;
  std::array<std::vector<int32_t>, 256> beginning;
  plans_.resize(strings.size());
  for (std::size_t k = 0; k < strings.size(); ++k) {
    cArrow& s = *strings[k];
    StringPlan& plan = plans_[k];
    plan.arrow = &s;
    plan.border = Borders(s.compared);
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
      beginning[static_cast<unsigned char>(s.compared[0])].push_back(static_cast<int32_t>(k));
      longest = std::max(longest, s.compared.size());
    }
  }
  for (int v = 0; v < 256; ++v) {
    firstFrom_[static_cast<std::size_t>(v)] = static_cast<uint32_t>(firstStrings_.size());
    firstStrings_.insert(firstStrings_.end(), beginning[static_cast<std::size_t>(v)].begin(),
                         beginning[static_cast<std::size_t>(v)].end());
  }
  firstFrom_[256] = static_cast<uint32_t>(firstStrings_.size());
  std::size_t ringSize = 1;
  while (ringSize < longest) ringSize *= 2;
  ring_.resize(ringSize);
  ringMask_ = ringSize - 1;
}

void DocumentScan::Run(std::string_view text) {
  switch (options_.orthography) {
    case OrthographyIdentical: RunAs<Reading::AsWritten>(text); break;
    case OrthographyUpper: RunAs<Reading::Upper>(text); break;
    default: RunAs<Reading::Modified>(text); break;
  }
}

template <Reading kReading>
unsigned char DocumentScan::ValueAt(const char* p, SubstitutionState& state) const {
  const auto c = static_cast<unsigned char>(*p);
  if constexpr (kReading == Reading::AsWritten) return c;
  if constexpr (kReading == Reading::Upper) return tables_.upperTable[c];
  return NextModifiedChar(tables_, state, p);
}

template <Reading kReading>
class DocumentScan::ValuesAfter {
 public:
  ValuesAfter(const DocumentScan& scan, const char* p, const char* end)
      : scan_(scan), p_(p), end_(end), state_(scan.substitution_) {}

  int operator()() {
    if (ended_) return StartFilter::kEnded;
    for (int bytes = 0; bytes < kLookAhead; ++bytes) {
      if (++p_ == end_) return End();
      const int cls = scan_.tables_.charClass[static_cast<unsigned char>(*p_)];
      if (cls >= WordSeparator) {
        if (scan_.resetsAt_[static_cast<std::size_t>(cls)]) return End();
        continue;
      }
      if (cls == Symbol && kReading != Reading::AsWritten) continue;
      const unsigned char v = scan_.ValueAt<kReading>(p_, state_);
      if (v != 0) return v;
    }
    ended_ = true;
    return StartFilter::kUnknown;
  }

 private:
  // Beyond this many bytes the next value is not looked for.
  static constexpr int kLookAhead = 64;

  int End() {
    ended_ = true;
    return StartFilter::kEnded;
  }

  const DocumentScan& scan_;
  const char* p_;
  const char* end_;
  SubstitutionState state_;
  bool ended_ = false;
};

// A byte is plain when the scan would only note it as the last compared
// byte: a letter inside a word that yields a value of its own, begins no
// substitution and is no line break. Two tables, indexed by a byte and the
// one after it, say which bytes need a step of their own (kStep), which may
// need one if the plain bytes after them continue the beginning of a string
// (kMayBegin), and which need none (0):
// - while matches are pending, every byte that is not plain, and a plain
//   byte where a match may begin;
// - with nothing pending, only line breaks, sentence and paragraph
//   separators, bytes that may begin a substitution, and plain bytes where a
//   match may begin: the words skipped in between are found again by Sync.
template <Reading kReading>
void DocumentScan::MarkEvents() {
  std::array<bool, 256> pairStart{};
  for (const cStrPair& pair : tables_.substitutionPairs) {
    if (!pair.from.empty()) pairStart[static_cast<unsigned char>(pair.from[0])] = true;
  }
  std::array<bool, 256> quietStep{};
  for (std::size_t c = 0; c < 256; ++c) {
    const int cls = tables_.charClass[c];
    const auto upper = tables_.upperTable[c];
    const bool compared = cls == Letter || (kReading == Reading::AsWritten && cls == Symbol);
    const bool substitutes = kReading == Reading::Modified && compared && pairStart[upper];
    unsigned char v = static_cast<unsigned char>(c);
    if constexpr (kReading == Reading::Upper) v = upper;
    if constexpr (kReading == Reading::Modified) v = tables_.substitutionTable[upper];
    const bool lineBreak = IsLineBreakByte(static_cast<unsigned char>(c));
    plainValue_[c] = compared && !substitutes && !lineBreak ? v : 0;
    kind_[c] = cls >= WordSeparator ? kSeparating : compared ? kCompared : kPassedOver;
    quietStep[c] = c == 0 || lineBreak || cls >= SentenceSeparator || substitutes;
  }
  busyEvents_.assign(1u << 16, kStep);
  quietEvents_.assign(1u << 16, 0);
  for (std::size_t c = 0; c < 256; ++c) {
    const unsigned char v = plainValue_[c];
    for (std::size_t n = 0; n < 256; ++n) {
      const unsigned char w = plainValue_[n];
      unsigned char begin = 0;
      if (v != 0 && filter_.Begins(v)) {
        if (w == 0 || filter_.EndsWithin(v, w)) {
          begin = kStep;
        } else if (filter_.MayFollow(v, w)) {
          begin = kMayBegin;
        }
      }
      busyEvents_[c << 8 | n] = v == 0 ? kStep : begin;
      quietEvents_[c << 8 | n] = quietStep[c] ? kStep : begin;
    }
  }
}

// The first byte at or after `p` that needs a step, under `events`; `end` at
// the latest. The byte after each byte before `end` is at most the
// terminating NUL, and the plain bytes after a plain byte end before it.
const char* DocumentScan::NextEvent(const std::vector<unsigned char>& events, const char* p,
                                    const char* end) const {
  const unsigned char* const table = events.data();
  for (; p != end; ++p) {
    const unsigned char e =
        table[static_cast<unsigned char>(p[0]) << 8 | static_cast<unsigned char>(p[1])];
    if (e == 0) [[likely]] continue;
    if (e == kStep) break;
    const char* q = p + 1;
    const bool may = filter_.MayBeginAt(plainValue_[static_cast<unsigned char>(*p)], [&] {
      return int{plainValue_[static_cast<unsigned char>(*q++)]};  // 0, not known, past plain bytes
    });
    if (may) break;
  }
  return p;
}

template <Reading kReading>
void DocumentScan::RunAs(std::string_view text) {
  MarkEvents<kReading>();
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  text_ = last_ = begin;
  for (const char* p = begin; p != end; ++p) {
    if (active_.empty() && substitution_.Idle()) {
      if (Quiet()) {
        const char* q = NextEvent(quietEvents_, p, end);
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
    if (value != 0 && (!active_.empty() || (filter_.Begins(value) &&
                                            filter_.MayBeginAt(value, ValuesAfter<kReading>(*this, p, end))))) {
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
    case ContextWord: contextIndex_ = i; contextPos_ = j; break;
    case ContextSentence: contextIndex_ = sentenceIndex_; contextPos_ = sentencePos_; break;
    case ContextParagraph: contextIndex_ = paragraphIndex_; contextPos_ = paragraphPos_; break;
    default: contextIndex_ = 0; contextPos_ = -1; break;
  }
  level_ = 0;
}

// A string that is not in an attempt begins one only if the values known
// to come next do not already tell it apart: otherwise the attempt would
// fail, and the starts after it are offered on their own.
template <Reading kReading>
void DocumentScan::Offer(unsigned char value, const char* p, const char* end, int32_t j) {
  ++offer_;
  ring_[offer_ & ringMask_] = MatchSnapshot{j,          contextPos_,     contextIndex_,
                                            wordPtr_,   p,               paragraphIndex_,
                                            sentenceIndex_, wordIndex_,  p == wordPtr_};
  completed_.clear();
  std::size_t going = 0;
  for (const int32_t k : active_) {
    if (Advance(k, value)) active_[going++] = k;
  }
  active_.resize(going);
  ValuesAfter<kReading> next(*this, p, end);
  std::array<int, 3> ahead{};
  std::size_t known = 0;
  for (uint32_t f = firstFrom_[value]; f < firstFrom_[value + 1u]; ++f) {
    const int32_t k = firstStrings_[f];
    const StringPlan& plan = plans_[static_cast<std::size_t>(k)];
    if (plan.lastOffer == offer_) continue;
    const std::string& c = plan.arrow->compared;
    bool fails = false;
    for (std::size_t m = 1; m < c.size() && m <= ahead.size() && !fails; ++m) {
      if (m > known) {
        ahead[m - 1] = next();
        known = m;
      }
      if (ahead[m - 1] == StartFilter::kUnknown) break;
      fails = static_cast<unsigned char>(c[m]) != ahead[m - 1];
    }
    if (!fails && Advance(k, value)) active_.push_back(k);
  }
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

// With no attempt in progress and nothing pending, a separator only raises
// the level and ends the sentences and paragraphs of earlier occurrences.
void DocumentScan::IdleSeparator(int cls) {
  if (cls >= SentenceSeparator && (!sentenceOpen_.empty() || !paragraphOpen_.empty())) {
    FillOccurrenceEnds(cls);
  }
  level_ = std::max(level_, cls);
}

void DocumentScan::Separator(int cls, int32_t i, int32_t j) {
  if (cls >= SentenceSeparator) FillOccurrenceEnds(cls);
  if (havePending_) ResolveWordEnds(cls);
  level_ = std::max(level_, cls);
  const int context = options_.context;
  bool passed = context == ContextText;
  if (context != ContextText && cls > context) {
    passed = false;
    if (havePending_) {
      CloseContext(j, i);
      passed = ContextTest();
      if (!passed) {
        pending_.clear();
        havePending_ = false;
      }
    }
    ResetStrings();
  }
  if (passed && (!options_.ignoreSeparators || cls >= SentenceSeparator || context == ContextWord)) {
    if (havePending_) RecordPending(cls);
    ResetStrings();
  }
  if (!havePending_) wordFrom_ = sentenceFrom_ = paragraphFrom_ = 0;
}

void DocumentScan::ResolveWordEnds(int cls) {
  if (cls == ParagraphSeparator) {
    for (std::size_t m = paragraphFrom_; m < pending_.size(); ++m) pending_[m].paragraphEnd = LastIndex();
  }
  if (cls >= SentenceSeparator) {
    for (std::size_t m = sentenceFrom_; m < pending_.size(); ++m) pending_[m].sentenceEnd = LastIndex();
  }
  // The first separator after a match ends its word: the position rule's
  // end is applied there.
  std::size_t kept = wordFrom_;
  for (std::size_t m = wordFrom_; m < pending_.size(); ++m) {
    cMatch& match = pending_[m];
    match.wordEndIndex = LastIndex();
    match.wordEnd = last_;
    const bool endsWord = match.matchStart + match.byteLength - 1 == last_;
    if (!EndAllowed(match.string->position, match.atWordStart, endsWord)) {
      Count(match.stringIndex, -1);
      continue;
    }
    if (kept != m) pending_[kept] = match;
    ++kept;
  }
  pending_.resize(kept);
  wordFrom_ = pending_.size();
  if (cls >= SentenceSeparator) sentenceFrom_ = pending_.size();
  if (cls == ParagraphSeparator) paragraphFrom_ = pending_.size();
}

void DocumentScan::CloseContext(int32_t j, int32_t i) {
  for (cMatch& match : pending_) {
    if (match.contextSize != 0) continue;
    match.contextSize = i - match.contextIndex + 1;
    match.contextLength = j - match.contextStart + 1;
  }
}

bool DocumentScan::ContextTest() {
  if (pending_.empty()) return false;
  // A find of a generated string counts as a find of its source.
  for (std::size_t c = 0; c < counted_.size(); ++c) {
    const StringPlan& plan = plans_[static_cast<std::size_t>(counted_[c])];
    if (plan.user || plan.arrow->count <= 0) continue;
    if (plan.sourceIndex >= 0) {
      cArrow& source = *plans_[static_cast<std::size_t>(plan.sourceIndex)].arrow;
      Count(plan.sourceIndex, 1 - source.count);
    }
    plan.arrow->count = 0;
  }
  bool passed = true;
  int32_t required = 0;
  for (const int32_t k : counted_) {
    const StringPlan& plan = plans_[static_cast<std::size_t>(k)];
    if (!plan.user || plan.arrow->count <= 0) continue;
    if (plan.arrow->exclude) {
      passed = false;
    } else {
      ++required;
    }
  }
  if (options_.allStrings && required < requiredStrings_) passed = false;
  for (const int32_t k : counted_) {
    if (plans_[static_cast<std::size_t>(k)].user) plans_[static_cast<std::size_t>(k)].arrow->count = 0;
  }
  for (const int32_t k : orderMet_) plans_[static_cast<std::size_t>(k)].arrow->orderPending = true;
  orderMet_.clear();
  if (options_.inOrder) {
    // Only the first match of each user string in the context is tested.
    int32_t last = 0;
    for (const cMatch& match : pending_) {
      if (!passed) break;
      const StringPlan& plan = plans_[static_cast<std::size_t>(match.stringIndex)];
      if (!plan.user || !plan.arrow->orderPending) continue;
      passed = plan.arrow->order >= last;
      last = plan.arrow->order;
      plan.arrow->orderPending = false;
      orderMet_.push_back(match.stringIndex);
    }
  }
  return passed;
}

void DocumentScan::FillOccurrenceEnds(int cls) {
  for (const OccurrenceRef& ref : sentenceOpen_) {
    ref.Get().sentenceEnd = LastIndex();
    if (cls == ParagraphSeparator) {
      ref.Get().paragraphEnd = LastIndex();
    } else {
      paragraphOpen_.push_back(ref);
    }
  }
  sentenceOpen_.clear();
  if (cls == ParagraphSeparator) {
    for (const OccurrenceRef& ref : paragraphOpen_) ref.Get().paragraphEnd = LastIndex();
    paragraphOpen_.clear();
  }
}

void DocumentScan::RecordPending(int cls) {
  recorder_.BeginBatch();
  for (const cMatch& match : pending_) {
    const auto n = static_cast<int32_t>(match.wordEnd - match.wordStart + 1);
    if (!noFilters_ &&
        !FilterAccepts(tables_, match.wordStart, n, options_.skipSymbols, filters_)) {
      continue;
    }
    const OccurrenceRef recorded = recorder_.Record(match, n);
    if (recorded.target == nullptr) continue;
    if (cls == WordSeparator) sentenceOpen_.push_back(recorded);
    if (cls == SentenceSeparator) paragraphOpen_.push_back(recorded);
  }
  pending_.clear();
  havePending_ = false;
}

void DocumentScan::ResetStrings() {
  for (const int32_t k : active_) plans_[static_cast<std::size_t>(k)].arrow->progress = 0;
  active_.clear();
  for (const int32_t k : counted_) {
    plans_[static_cast<std::size_t>(k)].arrow->count = 0;
    plans_[static_cast<std::size_t>(k)].counted = false;
  }
  counted_.clear();
}

}  // namespace

void SearchText(const std::string& text, const PagePositions& pages, const SearchRequest& options,
                cArrowList& strings, const cFilterList& filters, std::string_view label,
                const RuleTables& tables, cTargetList& targets) {
  TargetRecorder recorder(targets, tables, options.resultForm, options.showSymbols, pages, label);
  DocumentScan scan(options, strings, filters, tables, recorder);
  scan.Run(std::string_view(text.c_str()));
}

void SearchDocument(const cRtf& document, const SearchRequest& options, cArrowList& strings,
                    const cFilterList& filters, std::string_view label, const RuleTables& tables,
                    cTargetList& targets) {
  const PagePositions pages(document.marks);
  SearchText(document.text, pages, options, strings, filters, label, tables, targets);
}

}  // namespace varlo
