// The matches of a scan that wait for their context to close
// (`PendingMatches`), kept compactly.
//
// A word, a sentence or a paragraph may hold millions of matches before its
// context closes, so a waiting match keeps only what is its own: its view
// start and length, the text index of its last byte, its string and
// whether it begins its word (16 bytes). What it shares with the matches
// next to it is kept once for all of them:
// - where its word, sentence, paragraph and context begin, once for each
//   run of matches that begin in the same word;
// - the ends of words, sentences, paragraphs and contexts, which are always
//   learnt for every match that lacks them at once, those after the ones
//   that have them: once for each such stretch of matches.
// The matches read back as whole cMatch values, in the order pushed, and
// the text they point into is the scan's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "search/match.h"

namespace varlo {

class PendingMatches {
 public:
  // The text the matches' words point into.
  void SetText(const char* text) { text_ = text; }

  [[nodiscard]] std::size_t size() const { return size_; }
  [[nodiscard]] bool empty() const { return size_ == 0; }
  // Whether every match knows the end of its word.
  [[nodiscard]] bool WordsEnded() const { return wordEndsFrom_ == size_; }

  // Adds `match`, whose ends are not known yet: its start, length, last
  // byte (`matchEnd`), string, `atWordStart`, and where its word,
  // sentence, paragraph and context begin.
  void push_back(const cMatch& match);

  // The word of every match that lacks its end ends at text index `end`;
  // of those, the matches `keep` rejects are dropped. `keep` sees each
  // whole, in order.
  template <typename Keep>
  void EndWords(int32_t end, Keep&& keep);
  // The sentence (paragraph) of every match that lacks its end ends at
  // text index `end`.
  void EndSentences(int32_t end) { AddEnd(sentenceEnds_, end, 0); }
  void EndParagraphs(int32_t end) { AddEnd(paragraphEnds_, end, 0); }
  // The context of every match whose context was open closes with the
  // separator at text index `index` and view position `pos`.
  void CloseContexts(int32_t index, int32_t pos) { AddEnd(contextEnds_, index, pos); }

  // Calls `visit` with each match, in order.
  template <typename Visit>
  void ForEach(Visit&& visit) const;
  // Calls `visit` with each match, in order, letting go of the room of
  // those already visited, then empties the list.
  template <typename Visit>
  void Drain(Visit&& visit);
  void clear();

 private:
  struct Stored {
    int32_t start;
    int32_t length;
    int32_t matchEnd;
    uint32_t stringAndWordStart;  // the string's index, then whether it begins its word
  };
  static_assert(sizeof(Stored) == 16);
  struct Begins {
    int32_t word;
    int32_t paragraph;
    int32_t sentence;
    int32_t contextPos;
    int32_t context;
    bool operator==(const Begins&) const = default;
  };
  // Where the words of matches from `from` on begin, up to the next run.
  struct Run {
    std::size_t from;
    Begins begins;
  };
  // The end of the matches before `upTo` and from the end before it on.
  struct End {
    std::size_t upTo;
    int32_t index;
    int32_t pos;
  };
  // Reads the runs and ends along the matches, one after the other.
  class Reader;

  static constexpr std::size_t kBlockShift = 12;
  static constexpr std::size_t kBlock = std::size_t{1} << kBlockShift;

  [[nodiscard]] Stored& At(std::size_t m) { return blocks_[m >> kBlockShift][m & (kBlock - 1)]; }
  [[nodiscard]] const Stored& At(std::size_t m) const { return blocks_[m >> kBlockShift][m & (kBlock - 1)]; }
  // What match `stored` holds of its own.
  [[nodiscard]] static cMatch Own(const Stored& stored);
  // The index of the run where match `m` lies.
  [[nodiscard]] std::size_t RunOf(std::size_t m) const;
  void AddEnd(std::vector<End>& ends, int32_t index, int32_t pos);
  // Starts a run of `begins` at match `m`, unless the last run has them.
  void BeginRun(std::size_t m, const Begins& begins);
  void Truncate(std::size_t n);

  const char* text_ = nullptr;
  std::vector<std::unique_ptr<Stored[]>> blocks_;
  std::size_t size_ = 0;
  std::vector<Run> runs_;
  std::vector<End> wordEnds_;
  std::vector<End> sentenceEnds_;
  std::vector<End> paragraphEnds_;
  std::vector<End> contextEnds_;
  std::size_t wordEndsFrom_ = 0;
  // Room for the runs that EndWords begins again, kept from one word to
  // the next.
  std::vector<Run> movedRuns_;
};

class PendingMatches::Reader {
 public:
  Reader(const PendingMatches& list, std::size_t m) : list_(list), run_(list.RunOf(m)) {}
  // Match `m`, at or after the one read last (or the first asked).
  [[nodiscard]] cMatch Read(std::size_t m, const Stored& stored);

 private:
  static const End* EndOf(const std::vector<End>& ends, std::size_t& e, std::size_t m) {
    while (e < ends.size() && ends[e].upTo <= m) ++e;
    return e < ends.size() ? &ends[e] : nullptr;
  }

  const PendingMatches& list_;
  std::size_t run_;
  std::size_t word_ = 0;
  std::size_t sentence_ = 0;
  std::size_t paragraph_ = 0;
  std::size_t context_ = 0;
};

template <typename Keep>
void PendingMatches::EndWords(int32_t end, Keep&& keep) {
  const std::size_t from = wordEndsFrom_;
  if (from == size_) return;
  // The matches kept move down over those dropped. The runs after the one
  // where the first of them lies are begun again as the matches kept need
  // them.
  const std::size_t first = RunOf(from);
  std::vector<Run>& runs = movedRuns_;
  runs.assign(runs_.begin() + static_cast<std::ptrdiff_t>(first), runs_.end());
  runs_.resize(first + 1);
  std::size_t r = 0;
  std::size_t kept = from;
  for (std::size_t m = from; m < size_; ++m) {
    const Stored stored = At(m);
    cMatch match = Own(stored);
    match.wordEndIndex = end;
    match.wordEnd = text_ + end;
    if (!keep(match)) continue;
    while (r + 1 < runs.size() && runs[r + 1].from <= m) ++r;
    BeginRun(kept, runs[r].begins);
    At(kept++) = stored;
  }
  Truncate(kept);
  if (kept > from) wordEnds_.push_back({kept, end, 0});
  wordEndsFrom_ = kept;
}

template <typename Visit>
void PendingMatches::ForEach(Visit&& visit) const {
  if (size_ == 0) return;
  Reader reader(*this, 0);
  for (std::size_t m = 0; m < size_; ++m) {
    visit(reader.Read(m, At(m)));
  }
}

template <typename Visit>
void PendingMatches::Drain(Visit&& visit) {
  if (size_ > 0) {
    Reader reader(*this, 0);
    for (std::size_t m = 0; m < size_; ++m) {
      visit(reader.Read(m, At(m)));
      // The first block stays, for the matches of the next context.
      if ((m & (kBlock - 1)) == kBlock - 1 && m >= kBlock) blocks_[m >> kBlockShift].reset();
    }
  }
  clear();
}

}  // namespace varlo
