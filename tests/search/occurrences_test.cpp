/*
 * Puts generated occurrences into cStarts lists, reads them back and compares them field by field
 * with the values that went in. Made builds an occurrence from its number alone, so a test can
 * rebuild the expected value at any point, and ExpectSame does the comparing. A list may be given
 * an OccurrenceTables, which several lists can share, so the tests also look for a write or an
 * append in one place that shows up in another. To append, the source list is filled first, then a
 * TableCarry is built from its tables to the destination's, and then the list is moved in.
 */
#include "search/occurrences.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace varlo {
namespace {

// An occurrence whose every field differs from those of occurrence k - 1,
// and that shares its sentence with the occurrences of `k / perSentence`.
cStart Made(int k, int perSentence) {
  // With perSentence 7, occurrences 0 to 6 get sentence 0 and occurrence 7 opens sentence 1. A
  // perSentence of 1 gives each occurrence a sentence of its own.
  const int sentence = k / perSentence;
  // For k = 8 and perSentence 7 the sentence is 1: start 80, length 4, sentenceStart 90,
  // sentenceEnd 170, side 1, and page still 0.
  return {.start = 10 * k,
          .length = 2 + k % 3,
          .contextStart = 100 * sentence,
          .contextLength = 50,
          .contextIndex = 90 * sentence,
          .contextSize = 45,
          .page = sentence / 4,
          .folio = sentence / 8,
          .side = sentence % 2,
          .paragraphStart = 360 * (sentence / 4),
          .sentenceStart = 90 * sentence,
          .wordStart = 9 * k,
          .paragraphEnd = 0,
          .sentenceEnd = 90 * sentence + 80,
          .wordEnd = 9 * k + 4};
}

// Flattens both sides to integers so that one failure prints all the fields together. The two
// lists must name the same fields in the same order, and a field left out of them goes uncompared.
void ExpectSame(const cStart& got, const cStart& want, std::size_t k) {
  const std::vector<int32_t> g{got.start,        got.length,         got.contextStart,  got.contextLength,
                               got.contextIndex, got.contextSize,    got.page,          got.folio,
                               got.side,         got.paragraphStart, got.sentenceStart, got.wordStart,
                               got.paragraphEnd, got.sentenceEnd,    got.wordEnd};
  const std::vector<int32_t> w{want.start,        want.length,         want.contextStart,  want.contextLength,
                               want.contextIndex, want.contextSize,    want.page,          want.folio,
                               want.side,         want.paragraphStart, want.sentenceStart, want.wordStart,
                               want.paragraphEnd, want.sentenceEnd,    want.wordEnd};
  EXPECT_EQ(g, w) << "occurrence " << k;
}

TEST(Occurrences, ReadBackAsWrittenAcrossBlocks) {
  // 4096 and 4097 lie on either side of a multiple of 4096, and 10000 passes the next one, 8192,
  // as well.
  const int counts[] = {0, 1, 4096, 4097, 10000};
  for (const int count : counts) {
    cStarts starts;
    std::vector<cStart> made;
    for (int k = 0; k < count; ++k) {
      made.push_back(Made(k, 7));
      starts.push_back(made.back());
    }
    // Stops here on a mismatch, since the loop below indexes `starts` by the size of `made`.
    ASSERT_EQ(starts.size(), made.size());
    for (std::size_t k = 0; k < made.size(); ++k) ExpectSame(starts[k], made[k], k);
    std::size_t k = 0;
    for (const cStart& occurrence : starts) {
      ExpectSame(occurrence, made[k], k);
      ++k;
    }
    // An iteration that ended early would pass the comparisons above; the count catches it.
    EXPECT_EQ(k, made.size());
  }
}

TEST(Occurrences, AWriteChangesOnlyTheOccurrenceWritten) {
  // Two targets of one list share the tables; three occurrences share a
  // sentence.
  auto tables = std::make_shared<OccurrenceTables>();
  cStarts one(tables);
  cStarts other(tables);
  one.push_back(Made(0, 3));
  other.push_back(Made(1, 3));
  one.push_back(Made(2, 3));
  // Index 1 of `one` holds Made(2, 3), because number 1 went to `other`. Its paragraphEnd was 0,
  // so 777 shows the write.
  one.Update(1, [](cStart& o) { o.paragraphEnd = 777; });
  other.Update(0, [](cStart& o) { o.page = 9; });

  cStart changed = Made(2, 3);
  changed.paragraphEnd = 777;
  ExpectSame(one[1], changed, 1);
  // This neighbour has the same sentence values as both changed occurrences, so it shows whether a
  // write leaked through what they share.
  ExpectSame(one[0], Made(0, 3), 0);
  cStart moved = Made(1, 3);
  moved.page = 9;
  ExpectSame(other[0], moved, 0);
}

TEST(Occurrences, GrowAndShrinkZeroed) {
  cStarts starts;
  for (int k = 0; k < 5000; ++k) starts.push_back(Made(k, 5));
  starts.resize(3);
  // Indices 3 to 4999 held occurrences before the shrink; growing again must give zeroed ones, not
  // the old values.
  starts.resize(6000);
  for (std::size_t k = 0; k < 3; ++k) ExpectSame(starts[k], Made(static_cast<int>(k), 5), k);
  for (std::size_t k = 3; k < starts.size(); ++k) ExpectSame(starts[k], cStart{}, k);

  starts = std::vector<cStart>{Made(4, 5)};
  ASSERT_EQ(starts.size(), 1u);
  ExpectSame(starts[0], Made(4, 5), 0);
}

TEST(Occurrences, AppendedFromAnotherTableReadAsWrittenAndStillShareTheirSentences) {
  // Occurrences of other lists appended in turn, across the first block's
  // end; seven occurrences share each sentence.
  const int counts[] = {0, 1, 3000, 4097, 10000};
  for (const int count : counts) {
    auto tables = std::make_shared<OccurrenceTables>();
    cStarts kept(tables);
    std::vector<cStart> made;
    // Each pass appends count / 2 + 1 occurrences. For 3000 that is 1501, from 0, 1501, 3002 and
    // 4503, so 6004 in all; for 0 nothing is appended.
    for (int from = 0; from < 2 * count; from += count / 2 + 1) {
      auto otherTables = std::make_shared<OccurrenceTables>();
      cStarts later(otherTables);
      for (int k = from; k < from + count / 2 + 1; ++k) {
        made.push_back(Made(k, 7));
        later.push_back(made.back());
      }
      const TableCarry carry(*otherTables, *tables);
      kept.Append(std::move(later), carry);
      // Sentences are numbered from 0 and start 90 apart, so the last one's number plus one is
      // their count.
      const std::size_t sentences = static_cast<std::size_t>(made.back().sentenceStart / 90) + 1;
      // A list can end inside a sentence: with 1501 to a list, sentence 214 covers 1498 to 1504
      // and is cut. The bound leaves room for one entry more than the sentences, so entering cut
      // sentences again at each append would exceed it.
      EXPECT_LE(tables->size(), sentences + 1) << count;
    }
    ASSERT_EQ(kept.size(), made.size());
    for (std::size_t k = 0; k < made.size(); ++k) ExpectSame(kept[k], made[k], k);
  }
}

TEST(Occurrences, AppendedFromTablesOfManySentencesReadAsWrittenAndGrowOn) {
  // A sentence to each occurrence: tables of more than a block, then
  // more occurrences written after them.
  auto tables = std::make_shared<OccurrenceTables>();
  cStarts kept(tables);
  std::vector<cStart> made;
  for (const int count : {5000, 9000, 3}) {
    auto otherTables = std::make_shared<OccurrenceTables>();
    cStarts later(otherTables);
    for (int k = 0; k < count; ++k) {
      // Numbering by made.size() runs on from list to list: 0 to 4999, 5000 to 13999, then 14000
      // to 14002.
      made.push_back(Made(static_cast<int>(made.size()), 1));
      later.push_back(made.back());
    }
    const TableCarry carry(*otherTables, *tables);
    kept.Append(std::move(later), carry);
  }
  for (int k = 0; k < 5000; ++k) {
    made.push_back(Made(static_cast<int>(made.size()), 1));
    kept.push_back(made.back());
  }
  ASSERT_EQ(kept.size(), made.size());
  for (std::size_t k = 0; k < made.size(); ++k) ExpectSame(kept[k], made[k], k);
}

}  // namespace
}  // namespace varlo
