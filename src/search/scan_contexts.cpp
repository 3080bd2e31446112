/*
 * Acts on separators: ends the words, sentences and paragraphs of matches, then tests, drops or
 * records those still waiting. Separator first fills the ends of occurrences already recorded,
 * then lets ResolveWordEnds drop matches that break their position rule and, where the context
 * closes, runs ContextTest on the rest. What passes goes through RecordPending to the recorder.
 * The test reads the counts of completed matches, so ResetStrings has to come after it.
 */
#include "search/scan_engine.h"

#include <algorithm>

namespace varlo::scan {

namespace {

// Whether the end of the word where a match ended keeps it.
bool EndAllowed(int position, bool atWordStart, bool endsWord) {
  switch (position) {
    case WordEnd: return endsWord;
    case WordMiddle: return !atWordStart && !endsWord;
    case WholeWord: return atWordStart && endsWord;
    // WordStart ends up here too: StartAllowed applied it when the attempt began.
    default: return true;
  }
}

}  // namespace

// With no attempt in progress and nothing pending, a separator only raises
// the level and ends the sentences and paragraphs of earlier occurrences.
void DocumentScan::IdleSeparator(int cls) {
  if (cls >= SentenceSeparator && recorder_.HasOpenEnds()) FillOccurrenceEnds(cls);
  level_ = std::max(level_, cls);
}

void DocumentScan::Separator(int cls, int32_t i, int32_t j) {
  // Matches completed up to here no longer shadow later ones, since their word may end at this
  // separator.
  separatorOffer_ = offer_;
  if (cls >= SentenceSeparator) FillOccurrenceEnds(cls);
  if (havePending_) ResolveWordEnds(cls);
  level_ = std::max(level_, cls);
  const Context context = options_.context;
  bool passed = context == Context::Text;
  if (EndsContext(context, cls)) {
    passed = false;
    if (havePending_) {
      pending_.CloseContexts(i, j);
      passed = ContextTest();
      if (!passed) {
        pending_.clear();
        havePending_ = false;
      }
    }
    ResetStrings();
  }
  // With separators ignored, a word separator leaves attempts standing, so a string can go on into
  // the next word; Word context is the exception.
  if (passed && (!options_.ignoreSeparators || cls >= SentenceSeparator || context == Context::Word)) {
    if (havePending_) RecordPending(cls);
    ResetStrings();
  }
}

void DocumentScan::ResolveWordEnds(int cls) {
  // The first separator after a match ends its word: the position rule's
  // end is applied there.
  pending_.EndWords(LastIndex(), [&](const cMatch& match) {
    const bool endsWord = match.matchEnd == match.wordEndIndex;
    const int position = PlanOf(match.stringIndex).position;
    if (EndAllowed(position, match.atWordStart, endsWord)) return true;
    // Takes back the count that Complete added, so that ContextTest does not see a dropped match
    // as a find.
    Count(PlanOf(match.stringIndex).entry, -1);
    return false;
  });
  if (cls >= SentenceSeparator) pending_.EndSentences(LastIndex());
  if (cls == ParagraphSeparator) pending_.EndParagraphs(LastIndex());
}

bool DocumentScan::ContextTest() {
  if (pending_.empty()) return false;
  // A find of a generated string counts as a find of its source.
  for (std::size_t c = 0; c < counted_.size(); ++c) {
    // Read by index because Count may append the source to `counted_` during the loop; an appended
    // entry is then visited too.
    const int32_t entry = counted_[c];
    const StringPlan& plan = PlanOf(StringAt(entry));
    if (plan.user || StateAt(entry).count <= 0) continue;
    if (plan.sourceIndex >= 0) {
      const int32_t source = PlanOf(plan.sourceIndex).entry;
      // Brings the source to exactly 1, whatever it had: from 3 this adds -2, from 0 it adds 1.
      Count(source, 1 - StateAt(source).count);
    }
    StateAt(entry).count = 0;
  }
  bool passed = true;
  int32_t required = 0;
  for (const int32_t entry : counted_) {
    const StringPlan& plan = PlanOf(StringAt(entry));
    if (!plan.user || StateAt(entry).count <= 0) continue;
    if (plan.arrow->exclude) {
      passed = false;
    } else {
      // An entry is listed once in `counted_`, so this counts strings found, not matches.
      ++required;
    }
  }
  if (options_.allStrings && required < plan_.requiredStrings_) passed = false;
  for (const int32_t entry : counted_) {
    if (PlanOf(StringAt(entry)).user) StateAt(entry).count = 0;
  }
  for (const int32_t entry : orderMet_) StateAt(entry).orderPending = true;
  orderMet_.clear();
  if (options_.inOrder) {
    // Only the first match of each user string in the context is tested.
    int32_t last = 0;
    pending_.ForEach([&](const cMatch& match) {
      if (!passed) return;
      const StringPlan& plan = PlanOf(match.stringIndex);
      StringState& state = StateAt(plan.entry);
      if (!plan.user || !state.orderPending) return;
      // Equal orders pass: first matches of orders 1, 2, 2 hold, while 2, 1 fails at the second.
      passed = plan.arrow->order >= last;
      last = plan.arrow->order;
      state.orderPending = false;
      orderMet_.push_back(plan.entry);
    });
  }
  return passed;
}

void DocumentScan::FillOccurrenceEnds(int cls) { recorder_.EndSentence(LastIndex(), cls == ParagraphSeparator); }

void DocumentScan::RecordPending(int cls) {
  // Ends that this separator does not settle stay open for a later FillOccurrenceEnds: both after
  // a word separator, the paragraph's after a sentence separator.
  recorder_.BeginBatch(cls == WordSeparator       ? OpenEnds::SentenceAndParagraph
                       : cls == SentenceSeparator ? OpenEnds::Paragraph
                                                  : OpenEnds::None);
  pending_.Drain([&](const cMatch& match) {
    const auto n = static_cast<int32_t>(match.wordEnd - match.wordStart + 1);
    if (!plan_.noFilters_ && !FilterAccepts(tables_, match.wordStart, n, options_.skipSymbols, plan_.filters_)) {
      return;
    }
    recorder_.Record(match, n);
  });
  havePending_ = false;
}

// Clears just the listed forms and entries. A form left marked in `inAttempt_` would be refused by
// Begin from then on; `orderPending` is left for ContextTest to restore.
void DocumentScan::ResetStrings() {
  for (const Attempt& attempt : active_) inAttempt_[static_cast<std::size_t>(attempt.form)] = false;
  active_.clear();
  for (const int32_t entry : counted_) {
    StringState& state = StateAt(entry);
    state.count = 0;
    state.counted = false;
  }
  counted_.clear();
}

}  // namespace varlo::scan
