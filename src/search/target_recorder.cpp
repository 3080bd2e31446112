/*
 * Turns each match into an occurrence of the target that its word's key names. Record goes from
 * the raw word to its target, through byRawWord_ or by making the key, and RecordIn then drops a
 * start already held or adds the occurrence with a table entry from WhereOf. BeginBatch comes
 * before the matches of each context, since it forgets the starts of the last one. EndSentence
 * later completes the entries made while their ends were open.
 */
#include "search/target_recorder.h"

#include <algorithm>
#include <cstring>

#include "orthography/compared_forms.h"

namespace varlo {

namespace {

// What an occurrence of `match` holds of its own.
cStart OwnFields(const cMatch& match) {
  return {
      .start = match.start, .length = match.length, .wordStart = match.wordStartIndex, .wordEnd = match.wordEndIndex};
}

// A batch with more targets than this finds them through a hash.
constexpr std::size_t kBatchListLimit = 16;

}  // namespace

TargetRecorder::TargetRecorder(cTargetList& targets, const RuleTables& tables, ResultForm resultForm, bool showSymbols,
                               const PagePositions& pages, std::string_view label)
    : targets_(targets),
      tables_(tables),
      resultForm_(resultForm),
      showSymbols_(showSymbols),
      pages_(pages.Walk()),
      label_(label),
      earlierScans_(!targets.empty()) {
  // Only the modified form reads past the word, as TargetKeyText makes keys.
  if (resultForm_ == ResultForm::Modified) {
    for (const cStrPair& pair : tables_.substitutionPairs) {
      keyReadsAhead_ = std::max(keyReadsAhead_, pair.from.size());
    }
  }
}

void TargetRecorder::BeginBatch(OpenEnds open) {
  // An entry made under another `open` is queued for other ends, or for none, so this batch cannot
  // share it.
  if (open != open_) lastEntry_ = {};
  open_ = open;
  batchRuns_.clear();
  if (!batchRunIndex_.empty()) batchRunIndex_ = {};
  if (!batchSet_.empty()) batchSet_ = {};
}

TargetRecorder::BatchRun* TargetRecorder::BatchRunOf(const cTarget* target) {
  if (!batchRunIndex_.empty()) {
    const auto found = batchRunIndex_.find(target);
    return found == batchRunIndex_.end() ? nullptr : &batchRuns_[found->second];
  }
  for (BatchRun& run : batchRuns_) {
    if (run.target == target) return &run;
  }
  return nullptr;
}

// A false answer also notes the start as held, so the caller must add the occurrence right after.
bool TargetRecorder::HasStartInBatch(const cTarget* target, int32_t start) {
  BatchRun* run = BatchRunOf(target);
  if (run == nullptr) {
    batchRuns_.push_back({target, target->starts.size(), start, true});
    if (batchRuns_.size() > kBatchListLimit) {
      // The 17th target builds the index from the 16 runs before it; up to then the short list is
      // searched through.
      if (batchRunIndex_.empty()) {
        for (std::size_t r = 0; r + 1 < batchRuns_.size(); ++r) batchRunIndex_.emplace(batchRuns_[r].target, r);
      }
      batchRunIndex_.emplace(target, batchRuns_.size() - 1);
    }
    return false;
  }
  if (run->rising) {
    if (start > run->lastStart) {
      run->lastStart = start;
      return false;
    }
    // The starts no longer rise: those of the batch so far go into the set.
    run->rising = false;
    // With 5 and 9 recorded, a start of 7 puts both into the set and is then new itself, while a
    // second 9 is found there.
    for (std::size_t i = run->first; i < target->starts.size(); ++i) {
      batchSet_.insert({target, target->starts.StartAt(i)});
    }
  }
  return !batchSet_.insert({target, start}).second;
}

bool TargetRecorder::HasStartFromEarlierScan(const cTarget* target, int32_t start) {
  if (!earlierScans_) return false;
  // try_emplace keeps the count taken when the target was first met, so occurrences that this scan
  // adds are not searched here.
  const std::size_t before = heldBefore_.try_emplace(target, target->starts.size()).first->second;
  for (std::size_t i = 0; i < before; ++i) {
    if (target->starts.StartAt(i) == start) return true;
  }
  return false;
}

void TargetRecorder::Record(const cMatch& match, int32_t n) {
  // The matches of one word come together: its target is known without
  // hashing the word again, however long it is.
  if (match.wordStart != lastWord_.data() || static_cast<std::size_t>(std::max(n, 0)) != lastWord_.size()) {
    lastWord_ = std::string_view(match.wordStart, static_cast<std::size_t>(std::max(n, 0)));
    lastTarget_ = &RawWordTarget(match, n);
  }
  RecordIn(*lastTarget_, match);
}

cTarget& TargetRecorder::RawWordTarget(const cMatch& match, int32_t n) {
  // The text is NUL-terminated: the bytes read ahead stop at its end.
  const auto bytes = static_cast<std::size_t>(std::max(n, 0));
  const std::size_t ahead = bytes == 0 ? 0 : strnlen(match.wordStart + bytes, keyReadsAhead_);
  // When the longest pair begins with 2 bytes, `abc` before `de` is looked up as `abcde`; before
  // other bytes the same word has an entry of its own, which may lead to the same target.
  const std::string_view raw(match.wordStart, bytes + ahead);
  cTarget*& known = byRawWord_[raw];
  if (known == nullptr) {
    const std::string key = TargetKeyText(tables_, match.wordStart, n, static_cast<int>(resultForm_), showSymbols_);
    known = &TargetOf(key, match, n);
  }
  return *known;
}

cTarget& TargetRecorder::TargetOf(std::string_view key, const cMatch& match, int32_t n) {
  bool created = false;
  cTarget& target = targets_.FindOrAdd(label_, key, created);
  // Span and string index come from the match that created the target; later matches leave them
  // alone.
  if (created) {
    target.span = n;
    target.stringIndex = match.stringIndex;
  }
  return target;
}

void TargetRecorder::RecordIn(cTarget& target, const cMatch& match) {
  // The count of earlier occurrences has to be taken before PushAt adds to the target, and a start
  // found among them never enters the batch's run.
  if (HasStartFromEarlierScan(&target, match.start) || HasStartInBatch(&target, match.start)) return;
  target.starts.PushAt(OwnFields(match), WhereOf(target.starts.Tables(), match));
}

void TargetRecorder::PlaceIn(cStarts& starts, std::size_t room, const cMatch& match) {
  starts.SetAt(room, OwnFields(match), WhereOf(starts.Tables(), match));
}

uint32_t TargetRecorder::WhereOf(OccurrenceTables& tables, const cMatch& match) {
  const OccurrenceTables::Where where = MakeWhere(match, pages_.At(match.start));
  if (lastEntry_.tables == &tables && where == lastWhere_) return lastEntry_.index;
  lastEntry_ = {&tables, tables.MakeOpen(where)};
  lastWhere_ = where;
  // Only a new entry is queued, so an end is written once for all the occurrences that share the
  // entry.
  if (open_ == OpenEnds::SentenceAndParagraph) sentenceOpen_.push_back(lastEntry_);
  if (open_ == OpenEnds::Paragraph) paragraphOpen_.push_back(lastEntry_);
  return lastEntry_.index;
}

void TargetRecorder::EndSentence(int32_t end, bool paragraphToo) {
  for (const Entry& entry : sentenceOpen_) {
    OccurrenceTables::Where& where = entry.tables->Open(entry.index);
    where.sentenceEnd = end;
    if (paragraphToo) {
      where.paragraphEnd = end;
    } else {
      // An end at 40 without the paragraph sets sentenceEnd to 40 and leaves the entry waiting
      // here until a call with `paragraphToo`, say at 90, sets paragraphEnd to 90.
      paragraphOpen_.push_back(entry);
    }
  }
  sentenceOpen_.clear();
  if (paragraphToo) {
    for (const Entry& entry : paragraphOpen_) entry.tables->Open(entry.index).paragraphEnd = end;
    paragraphOpen_.clear();
  }
  // The entry made last may have changed.
  lastEntry_ = {};
}

}  // namespace varlo
