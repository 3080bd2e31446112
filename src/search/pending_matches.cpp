/*
 * Splits each waiting match into its own stored bytes and records shared with its neighbours, and
 * joins them again on reading. push_back adds the match and, where its beginnings differ from the
 * last ones, a run; AddEnd notes an end once for the stretch of matches that lacked it. Reader
 * steps forward through runs and ends beside the matches, so matches must be read in rising order.
 */
#include "search/pending_matches.h"

#include <algorithm>

namespace varlo {

cMatch PendingMatches::Own(const Stored& stored) {
  cMatch match;
  match.start = stored.start;
  match.length = stored.length;
  match.matchEnd = stored.matchEnd;
  match.stringIndex = static_cast<int32_t>(stored.stringAndWordStart >> 1);
  match.atWordStart = (stored.stringAndWordStart & 1) != 0;
  return match;
}

// Takes the run before the first one that begins after `m`: with runs from 0, 4 and 9, match 6
// gives run 1.
std::size_t PendingMatches::RunOf(std::size_t m) const {
  const auto after = std::partition_point(runs_.begin(), runs_.end(), [m](const Run& run) { return run.from <= m; });
  return after == runs_.begin() ? 0 : static_cast<std::size_t>(after - runs_.begin()) - 1;
}

void PendingMatches::BeginRun(std::size_t m, const Begins& begins) {
  if (!runs_.empty() && runs_.back().begins == begins) return;
  if (!runs_.empty() && runs_.back().from == m) {
    runs_.back().begins = begins;  // a run that no match kept
    return;
  }
  runs_.push_back({m, begins});
}

void PendingMatches::push_back(const cMatch& match) {
  if (size_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique_for_overwrite<Stored[]>(kBlock));
  BeginRun(size_, {.word = match.wordStartIndex,
                   .paragraph = match.paragraphStart,
                   .sentence = match.sentenceStart,
                   .contextPos = match.contextStart,
                   .context = match.contextIndex});
  // The lowest bit holds the flag: string 5 at a word start is kept as 11, which Own splits into 5
  // and true.
  At(size_++) = {.start = match.start,
                 .length = match.length,
                 .matchEnd = match.matchEnd,
                 .stringAndWordStart = static_cast<uint32_t>(match.stringIndex) << 1 | (match.atWordStart ? 1u : 0u)};
}

void PendingMatches::AddEnd(std::vector<End>& ends, int32_t index, int32_t pos) {
  // Only matches past the last `upTo` lack this end; with none there nothing is added, so `upTo`
  // rises strictly.
  const std::size_t from = ends.empty() ? 0 : ends.back().upTo;
  if (from < size_) ends.push_back({size_, index, pos});
}

void PendingMatches::Truncate(std::size_t n) {
  size_ = n;
  // Rounds up to whole blocks, so 4097 matches keep two. The first block stays for reuse, and the
  // outer min stops resize from adding null blocks.
  blocks_.resize(std::min(blocks_.size(), std::max<std::size_t>(1, (n + kBlock - 1) / kBlock)));
}

void PendingMatches::clear() {
  Truncate(0);
  runs_.clear();
  wordEnds_.clear();
  sentenceEnds_.clear();
  paragraphEnds_.clear();
  contextEnds_.clear();
  wordEndsFrom_ = 0;
}

cMatch PendingMatches::Reader::Read(std::size_t m, const Stored& stored) {
  cMatch match = Own(stored);
  const std::vector<Run>& runs = list_.runs_;
  while (run_ + 1 < runs.size() && runs[run_ + 1].from <= m) ++run_;
  const Begins& begins = runs[run_].begins;
  match.wordStartIndex = begins.word;
  match.wordStart = list_.text_ + begins.word;
  match.paragraphStart = begins.paragraph;
  match.sentenceStart = begins.sentence;
  match.contextStart = begins.contextPos;
  match.contextIndex = begins.context;
  if (const End* end = EndOf(list_.wordEnds_, word_, m)) {
    match.wordEndIndex = end->index;
    match.wordEnd = list_.text_ + end->index;
  }
  if (const End* end = EndOf(list_.sentenceEnds_, sentence_, m)) match.sentenceEnd = end->index;
  if (const End* end = EndOf(list_.paragraphEnds_, paragraph_, m)) match.paragraphEnd = end->index;
  if (const End* end = EndOf(list_.contextEnds_, context_, m)) {
    // The added one counts the separator itself: a context from 10 closed at 14 has size 5.
    match.contextSize = end->index - begins.context + 1;
    match.contextLength = end->pos - begins.contextPos + 1;
  }
  return match;
}

}  // namespace varlo
