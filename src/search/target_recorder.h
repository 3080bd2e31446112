// Turns matches into targets and occurrences (RecordMatch).
//
// The key of a match is the text of the n bytes from the first byte of the
// word where it began, in the result form of the request; the target of
// that key (and of the recorder's label) is found or created, and the match
// becomes one more occurrence of it, with the page and folio where it
// begins. A target never holds two occurrences with the same start: when
// two strings match at the same place, the first recorded stands.
//
// Matches come in batches, one per context that closed (the word list
// makes each word a batch). The starts of two batches of one scan never
// coincide, each batch lying after the text of the one before, so an
// occurrence is compared only with those of its own batch, and, for a
// target that an earlier scan of the same label into the same list had
// found, with that scan's occurrences too.
//
// The occurrences of a batch whose sentence or paragraph has not ended
// stand at entries of the occurrence tables that stay open: EndSentence
// writes those ends into the entries once they come, so that an
// occurrence is written once and never again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "orthography/rule_tables.h"
#include "search/match.h"
#include "search/page_positions.h"
#include "search/raw_word_index.h"
#include "search/search_request.h"
#include "search/targets.h"

namespace varlo {

// Which ends the occurrences of a batch still lack.
enum class OpenEnds { None, Paragraph, SentenceAndParagraph };

class TargetRecorder {
 public:
  // The recorder reads `tables` and the marks of `pages` and fills
  // `targets`; all three outlive it. `label` is empty outside a corpus search.
  TargetRecorder(cTargetList& targets, const RuleTables& tables, ResultForm resultForm, bool showSymbols,
                 const PagePositions& pages, std::string_view label);

  // Begins a batch whose occurrences lack the ends `open`, which
  // EndSentence fills in.
  void BeginBatch(OpenEnds open = OpenEnds::None);
  // The sentence of every occurrence that lacks its end ends at text index
  // `end`, and with `paragraphToo` their paragraph, and that of every
  // occurrence that lacks the end of its paragraph.
  void EndSentence(int32_t end, bool paragraphToo);
  [[nodiscard]] bool HasOpenEnds() const { return !sentenceOpen_.empty() || !paragraphOpen_.empty(); }

  // Records `match` whose key spans `n` bytes from `match.wordStart`,
  // unless its target already has an occurrence at the same start.
  void Record(const cMatch& match, int32_t n);

  // The parts of Record, for a caller that finds each target once and
  // records many matches into it (the word list):
  // the target of `key` under the recorder's label, found or created from
  // `match` and `n` as Record creates it;
  cTarget& TargetOf(std::string_view key, const cMatch& match, int32_t n);
  // `match` recorded as an occurrence of `target`, a target of this label,
  // unless it has one at the same start;
  void RecordIn(cTarget& target, const cMatch& match);
  // `match` written as occurrence `room` of `starts`, as RecordIn writes
  // it: for a caller that has made room for the occurrences of a target
  // and knows that no two of them share a start.
  void PlaceIn(cStarts& starts, std::size_t room, const cMatch& match);

 private:
  // The target of the word of `match`, `n` bytes long, by its raw bytes.
  cTarget& RawWordTarget(const cMatch& match, int32_t n);
  // The entry of `tables` where `match` stands, with the page and folio
  // where it begins: the last one made when it is the same.
  [[nodiscard]] uint32_t WhereOf(OccurrenceTables& tables, const cMatch& match);
  [[nodiscard]] bool HasStartInBatch(const cTarget* target, int32_t start);
  [[nodiscard]] bool HasStartFromEarlierScan(const cTarget* target, int32_t start);

  struct PlaceHash {
    std::size_t operator()(const std::pair<const cTarget*, int32_t>& place) const {
      return std::hash<const void*>()(place.first) ^ (std::hash<int32_t>()(place.second) * 31);
    }
  };

  // The entry made last, and the entries whose sentence, or only
  // paragraph, has not ended.
  struct Entry {
    OccurrenceTables* tables = nullptr;
    uint32_t index = 0;
  };
  OpenEnds open_ = OpenEnds::None;
  Entry lastEntry_;
  OccurrenceTables::Where lastWhere_;
  std::vector<Entry> sentenceOpen_;
  std::vector<Entry> paragraphOpen_;

  cTargetList& targets_;
  const RuleTables& tables_;
  ResultForm resultForm_;
  bool showSymbols_;
  // The target of each raw word met in this scan, so that a word is made
  // into a key once. A modified key may read past the word into the start
  // of a substitution pair, so the raw word takes that many bytes more.
  std::size_t keyReadsAhead_ = 0;
  RawWordIndex byRawWord_;
  // The word of the last match recorded, by its place in the text, and its
  // target.
  std::string_view lastWord_;
  cTarget* lastTarget_ = nullptr;
  PagePositions::Cursor pages_;
  std::string label_;

  // The occurrences recorded into each target in the current batch: those
  // from `first` on in its starts. While their starts rise, a start above
  // the last is new; once they do not, the target's starts in the batch are
  // kept in a set. A word holding millions of matches of one string needs
  // no more than its run.
  struct BatchRun {
    const cTarget* target;
    std::size_t first;
    int32_t lastStart;
    bool rising;
  };
  [[nodiscard]] BatchRun* BatchRunOf(const cTarget* target);
  std::vector<BatchRun> batchRuns_;
  std::unordered_map<const cTarget*, std::size_t> batchRunIndex_;  // once there are many
  std::unordered_set<std::pair<const cTarget*, int32_t>, PlaceHash> batchSet_;
  // For each target met so far in this scan: how many occurrences it held
  // before. Kept only when the list was not empty when the scan began.
  bool earlierScans_;
  std::unordered_map<const cTarget*, std::size_t> heldBefore_;
};

}  // namespace varlo
