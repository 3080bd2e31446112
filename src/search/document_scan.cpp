#include "search/document_scan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "document/view_positions.h"
#include "orthography/compared_forms.h"
#include "search/match.h"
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
  void RunAs(std::string_view text);

  void StartWord(const char* p, int32_t i, int32_t j);
  void Offer(unsigned char value, const char* p, int32_t j);
  void Advance(int32_t k, unsigned char value);
  void Separator(int cls, int32_t i, int32_t j);
  void ResolveWordEnds(int cls);
  void CloseContext(int32_t j, int32_t i);
  [[nodiscard]] bool ContextTest();
  void FillOccurrenceEnds(int cls);
  void RecordPending(int cls);
  void ResetStrings();
  void Count(int32_t k, int32_t by);

  const SearchRequest& options_;
  const RuleTables& tables_;
  const cFilterList& filters_;
  TargetRecorder& recorder_;
  const bool noFilters_;
  std::vector<StringPlan> plans_;
  int32_t requiredStrings_ = 0;  // user strings that are not excluded

  // The strings whose compared form begins with each value, in list order.
  std::array<uint32_t, 257> firstFrom_{};
  std::vector<int32_t> firstStrings_;
  std::array<bool, 256> canBegin_{};

  // Strings with an attempt in progress, and the list being made for the
  // next value.
  std::vector<int32_t> active_;
  std::vector<int32_t> nextActive_;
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

  int32_t lastIndex_ = 0;
  const char* last_ = nullptr;  // the last compared byte read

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
      noFilters_(filters.empty()) {
  std::unordered_map<const cArrow*, int32_t> indexOf;
  for (std::size_t k = 0; k < strings.size(); ++k) {
    indexOf.emplace(strings[k].get(), static_cast<int32_t>(k));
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
    if (!s.compared.empty()) {
      beginning[static_cast<unsigned char>(s.compared[0])].push_back(static_cast<int32_t>(k));
      longest = std::max(longest, s.compared.size());
    }
  }
  // A compared value is never 0, so strings beginning with 0 never begin.
  beginning[0].clear();
  for (int v = 0; v < 256; ++v) {
    firstFrom_[static_cast<std::size_t>(v)] = static_cast<uint32_t>(firstStrings_.size());
    firstStrings_.insert(firstStrings_.end(), beginning[static_cast<std::size_t>(v)].begin(),
                         beginning[static_cast<std::size_t>(v)].end());
    canBegin_[static_cast<std::size_t>(v)] = !beginning[static_cast<std::size_t>(v)].empty();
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
void DocumentScan::RunAs(std::string_view text) {
  const auto& charClass = tables_.charClass;
  const auto& upper = tables_.upperTable;
  const bool skipSymbols = kReading != Reading::AsWritten;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  int32_t j = 0;
  for (const char* p = begin; p != end; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    const int cls = charClass[c];
    const auto i = static_cast<int32_t>(p - begin);
    if (cls >= WordSeparator) {
      Separator(cls, i, j);
    } else if (cls == Letter || !skipSymbols) {
      lastIndex_ = i;
      last_ = p;
      unsigned char value = c;
      if constexpr (kReading == Reading::Upper) value = upper[c];
      if constexpr (kReading == Reading::Modified) value = NextModifiedChar(tables_, substitution_, p);
      if (level_ != 0) StartWord(p, i, j);
      if (value != 0 && (canBegin_[value] || !active_.empty())) Offer(value, p, j);
    }
    j += ViewWidth(c);
  }
  // Matches whose context never closed are dropped with the scan.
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

void DocumentScan::Offer(unsigned char value, const char* p, int32_t j) {
  ++offer_;
  ring_[offer_ & ringMask_] = MatchSnapshot{j,          contextPos_,     contextIndex_,
                                            wordPtr_,   p,               paragraphIndex_,
                                            sentenceIndex_, wordIndex_,  p == wordPtr_};
  completed_.clear();
  nextActive_.clear();
  for (const int32_t k : active_) Advance(k, value);
  for (uint32_t f = firstFrom_[value]; f < firstFrom_[value + 1u]; ++f) {
    const int32_t k = firstStrings_[f];
    if (plans_[static_cast<std::size_t>(k)].lastOffer != offer_) Advance(k, value);
  }
  active_.swap(nextActive_);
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
void DocumentScan::Advance(int32_t k, unsigned char value) {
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
      return;
    }
    matched = plan.border[static_cast<std::size_t>(matched)];
  }
  ++matched;
  if (matched == static_cast<int32_t>(compared.size())) {
    s.progress = 0;
    Count(k, 1);
    completed_.push_back(k);
  } else {
    s.progress = matched;
    nextActive_.push_back(k);
  }
}

void DocumentScan::Count(int32_t k, int32_t by) {
  StringPlan& plan = plans_[static_cast<std::size_t>(k)];
  plan.arrow->count += by;
  if (!plan.counted) {
    plan.counted = true;
    counted_.push_back(k);
  }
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
    for (std::size_t m = paragraphFrom_; m < pending_.size(); ++m) pending_[m].paragraphEnd = lastIndex_;
  }
  if (cls >= SentenceSeparator) {
    for (std::size_t m = sentenceFrom_; m < pending_.size(); ++m) pending_[m].sentenceEnd = lastIndex_;
  }
  // The first separator after a match ends its word: the position rule's
  // end is applied there.
  std::size_t kept = wordFrom_;
  for (std::size_t m = wordFrom_; m < pending_.size(); ++m) {
    cMatch& match = pending_[m];
    match.wordEndIndex = lastIndex_;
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
    ref.Get().sentenceEnd = lastIndex_;
    if (cls == ParagraphSeparator) {
      ref.Get().paragraphEnd = lastIndex_;
    } else {
      paragraphOpen_.push_back(ref);
    }
  }
  sentenceOpen_.clear();
  if (cls == ParagraphSeparator) {
    for (const OccurrenceRef& ref : paragraphOpen_) ref.Get().paragraphEnd = lastIndex_;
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
