// The working state of the matching engine and its steps, shared by the
// files that make it up: reading the bytes (scan_reading.cpp), match
// attempts (scan_attempts.cpp), and contexts with their pending matches
// (scan_contexts.cpp). Only the search of a text (region_scan.h) uses it.
//
// One DocumentScan scans one text once, reading the tables of its ScanPlan
// and keeping its state, each string's among it, to itself. Words,
// sentences and paragraphs are known from the rules' character classes.
// Each compared byte yields a value; a value is offered to the strings only
// where one of them may match from there (StartFilter), and otherwise the
// bytes are passed over in bulk: between events, the word state is found
// again by Sync, and it is read only when an attempt begins. Every form
// (StringForms) has at most one attempt in progress, for all the strings
// that share it, which falls back over what it matched when it fails (the
// border table), taking the scan's state at its new start from the ring of
// recent offers. Completed matches wait in `pending_`, in the order in
// which they were completed, strings of one value in list order, until
// their context closes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orthography/compared_forms.h"
#include "orthography/rule_tables.h"
#include "search/match.h"
#include "search/pending_matches.h"
#include "search/region_split.h"
#include "search/scan_plan.h"
#include "search/target_recorder.h"

namespace varlo::scan {

// The scan's state at the first matched byte of a match attempt: where the
// match, its word, sentence, paragraph and context begin.
struct MatchSnapshot {
  int32_t start = 0;  // view position of the first matched byte
  int32_t contextPos = 0;
  int32_t contextIndex = 0;
  const char* wordPtr = nullptr;
  const char* matchPtr = nullptr;  // the first matched byte
  int32_t paragraphIndex = 0;
  int32_t sentenceIndex = 0;
  int32_t wordIndex = 0;
  bool atWordStart = false;  // the first matched byte begins its word
};

// One string's part of the scan's state, by its entry (StringForms).
struct StringState {
  // Matches completed in the current context.
  int32_t count = 0;
  // Not yet met in the context being tested for "in order".
  bool orderPending = true;
  bool counted = false;  // on the list of strings whose count was raised
};

// One form's attempt at a match.
struct Attempt {
  int32_t form = 0;
  // Bytes of the form matched; more than 0 while the attempt goes on.
  int32_t progress = 0;
  // The offer of its first matched value, whose state the ring holds for
  // as long as the attempt goes on: it is never more offers back than the
  // form is long.
  uint64_t startOffer = 0;
};

// A string that completed a match at the value being offered, its form and
// the offer of the match's first value.
struct Completion {
  int32_t string;
  int32_t form;
  uint64_t startOffer;
};

// A match waiting with a position rule that keeps it whatever its word's
// end: where it began, and the offer at which it joined the pending list.
struct SureStart {
  uint64_t startOffer = 0;
  uint64_t pushedAt = 0;
};

class DocumentScan {
 public:
  DocumentScan(const ScanPlan& plan, TargetRecorder& recorder);

  // Scans the bytes of `region` of `text`, text indices and view positions
  // counted from the start of `text`, from the initial state.
  void Run(std::string_view text, const TextRegion& region);

 private:
  template <Reading kReading>
  void RunAs(std::string_view text);
  template <Reading kReading>
  void Step(const char* p, const char* end);
  void Sync(const char* from, const char* to);
  [[nodiscard]] const char* Continue(const char* p, const char* end);
  // Where the scan goes on from the byte at `q`, which the quiet or idle
  // table marks: at `q` where it needs a step (any byte but a plain one,
  // and a plain one where a match may begin), else after it, or after the
  // whole substitution that matches there where stepping through it would
  // offer nothing.
  template <Reading kReading>
  [[nodiscard]] const char* PassFrom(const char* q, const char* end) const;
  // Whether the substitution `pair`, matched at `q`, may be passed over as
  // plain bytes: its bytes are letters that end before `end`, and what it
  // yields begins no string.
  [[nodiscard]] bool PassesOver(const cStrPair& pair, const char* q, const char* end) const;
  // Whether a match may begin at the plain byte `p`, by the values after it
  // as the byte tables alone read them (the plan's `ahead_`): a byte they
  // cannot read counts as possible.
  [[nodiscard]] bool MayBeginAmongPlain(const char* p) const;
  // Whether the first three values from the plain byte `p`, which may begin
  // a string of three values or more (kMayBegin), begin one: the cheap test
  // that rules most such starts out before MayBeginAmongPlain. A value the
  // tables cannot read counts as possible.
  [[nodiscard]] bool ThirdMayFollow(const char* p) const {
    const unsigned char v = plan_.selfValue_[static_cast<unsigned char>(p[0])];
    const char* q = p;
    const int w = QuickValueAfter(q);
    if (w <= 0) return w == StartFilter::kUnknown;
    const auto second = static_cast<unsigned char>(w);
    if (!filter_.MayFollow(v, second)) return false;
    if (filter_.EndsWithin(v, second)) return true;
    const int x = QuickValueAfter(q);
    if (x <= 0) return x == StartFilter::kUnknown;
    return filter_.MayGoOn(v, second, static_cast<unsigned char>(x));
  }
  // The value after the byte at `q`, which moves to the byte that yields
  // it: read as MayBeginAmongPlain reads it, but through a single byte
  // passed by at most (a word separator between two words).
  [[nodiscard]] int QuickValueAfter(const char*& q) const {
    int a = plan_.ahead_[static_cast<unsigned char>(*++q)];
    if (a == kAheadSkip) a = plan_.ahead_[static_cast<unsigned char>(*++q)];
    if (a == kAheadPair) return ValueWithoutPair(q);
    return a == kAheadSkip ? StartFilter::kUnknown : a;
  }
  // The value of the byte at `q` where no substitution may begin there by
  // its first two bytes; otherwise, and for a byte that is not compared or
  // is a line break, 0.
  [[nodiscard]] unsigned char ValueWithoutPair(const char* q) const {
    const auto c = static_cast<unsigned char>(q[0]);
    const auto& upper = tables_.upperTable;
    if (plan_.mayBeginPair_[c] && plan_.pairBegins_[upper[c] << 8 | upper[static_cast<unsigned char>(q[1])]]) {
      return 0;
    }
    return plan_.selfValue_[c];
  }
  // `passing` takes each kPassingSeparator met on the way.
  template <typename Passing>
  [[nodiscard]] const char* NextEvent(const std::vector<unsigned char>& events, std::optional<simd::HeldPositions>& held,
                                      const char* p, const char* end, Passing&& passing);
  // With nothing pending and no attempt in progress, the scan passes over
  // bytes up to the first that needs a step, bringing its state there as
  // stepping would (RunAs).
  template <Reading kReading>
  [[nodiscard]] const char* PassIdle(const char* p, const char* end);
  // Whether a word separator can only begin a word: nothing is pending
  // whose word has not ended, and word separators close no context and
  // record nothing.
  [[nodiscard]] bool Quiet() const { return !havePending_ || (pending_.WordsEnded() && plan_.wordSeparatorsPass_); }
  template <Reading kReading>
  [[nodiscard]] unsigned char ValueAt(const char* p, SubstitutionState& state) const;

  void StartWord(const char* p, int32_t i, int32_t j);
  // Reads the values offered after `p` one by one, as the scan will offer
  // them while an attempt goes on: through separators that reset no string,
  // passed-over symbols and bytes yielding nothing. StartFilter::kEnded once
  // a separator resets the strings or the text ends.
  template <Reading kReading>
  class ValuesAfter;
  // Beyond this many bytes after a start the next value is not looked for.
  static constexpr int kLookAhead = 64;
  template <Reading kReading>
  void Offer(unsigned char value, const char* p, const char* end, int32_t j);
  // Counts one more value offered, with the scan's state at its byte `p`.
  void RememberOffer(const char* p, int32_t j) {
    ++offer_;
    ring_[offer_ & ringMask_] = MatchSnapshot{
        j, contextPos_, contextIndex_, wordPtr_, p, paragraphIndex_, sentenceIndex_, wordIndex_, p == wordPtr_};
  }
  // True when the attempt goes on afterwards.
  [[nodiscard]] bool Advance(Attempt& attempt, unsigned char value);
  // Begins an attempt of form f, unless it is in one, by a value that the
  // index found to be the form's first.
  void Begin(int32_t f);
  // A match of each string of form f, from `startOffer`; false, the
  // attempt ending.
  bool Complete(int32_t f, uint64_t startOffer);
  void Separator(int cls, int32_t i, int32_t j);
  void IdleSeparator(int cls);
  void ResolveWordEnds(int cls);
  [[nodiscard]] bool ContextTest();
  void FillOccurrenceEnds(int cls);
  void RecordPending(int cls);
  void ResetStrings();
  // Counts `by` more matches of the string at `entry`.
  void Count(int32_t entry, int32_t by);
  // Whether a match from `startOffer` that nothing drops would come to
  // nothing recorded or tested: one before it, which nothing drops either,
  // begins there and ends in the same word, so that the word's target
  // keeps that one's occurrence; and no test reads each match ("in order").
  [[nodiscard]] bool ShadowedAt(uint64_t startOffer) const;
  [[nodiscard]] const StringPlan& PlanOf(int32_t k) const { return plan_.strings_[static_cast<std::size_t>(k)]; }
  [[nodiscard]] StringState& StateAt(int32_t entry) { return states_[static_cast<std::size_t>(entry)]; }
  [[nodiscard]] int32_t StringAt(int32_t entry) const {
    return plan_.forms_.Entries()[static_cast<std::size_t>(entry)];
  }
  [[nodiscard]] const StringForms::Form& FormOf(int32_t f) const { return plan_.forms_[static_cast<std::size_t>(f)]; }
  [[nodiscard]] int32_t LastIndex() const { return static_cast<int32_t>(last_ - text_); }

  const ScanPlan& plan_;
  // The walks of the plan's prefilters over the text, where they are
  // active.
  std::optional<simd::HeldPositions> busyHeld_;
  std::optional<simd::HeldPositions> quietHeld_;
  std::optional<simd::HeldPositions> idleHeld_;
  const SearchRequest& options_;
  const RuleTables& tables_;
  const StartFilter& filter_;
  TargetRecorder& recorder_;
  std::vector<StringState> states_;
  // The attempts in progress, and by form whether one is or took the value
  // being offered.
  std::vector<Attempt> active_;
  std::vector<bool> inAttempt_;
  std::vector<int32_t> ended_;  // forms whose attempt ended at this value
  std::vector<Completion> completed_;  // at this value
  std::vector<int32_t> counted_;   // entries whose count was raised since the last reset
  std::vector<int32_t> orderMet_;  // entries of user strings met by the last order test

  // The scan's state at each of the last values offered, so that an attempt
  // that falls back can take the state of its new start.
  std::vector<MatchSnapshot> ring_;
  uint64_t ringMask_ = 0;
  uint64_t offer_ = 0;
  // The pending matches that nothing drops, by their start's place in the
  // ring, and the offer of the last separator, where their words may end.
  std::vector<SureStart> sureStarts_;
  uint64_t separatorOffer_ = 0;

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
  int32_t breaks_ = 0;          // line breaks before the byte being read
  const char* last_ = nullptr;  // the last compared byte read; the first byte at the start

  PendingMatches pending_;
  bool havePending_ = false;
};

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
    if (stopped_) return stop_;
    for (int bytes = 0; bytes < kLookAhead; ++bytes) {
      if (++p_ == end_) return End();
      const int cls = scan_.tables_.charClass[static_cast<unsigned char>(*p_)];
      if (cls >= WordSeparator) {
        if (scan_.plan_.resetsAt_[static_cast<std::size_t>(cls)]) return End();
        continue;
      }
      if (cls == Symbol && kReading != Reading::AsWritten) continue;
      const unsigned char v = scan_.ValueAt<kReading>(p_, state_);
      if (v != 0) return v;
    }
    return Stop(StartFilter::kUnknown);
  }

 private:
  int End() { return Stop(StartFilter::kEnded); }
  int Stop(int why) {
    stopped_ = true;
    return stop_ = why;
  }

  const DocumentScan& scan_;
  const char* p_;
  const char* end_;
  SubstitutionState state_;
  // Once the values run out, every later call gives the same answer.
  bool stopped_ = false;
  int stop_ = StartFilter::kUnknown;
};

}  // namespace varlo::scan
