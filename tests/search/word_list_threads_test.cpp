// A word list on several threads: the text cut into stretches at paragraph
// separators, each walked on its own, and the same targets, occurrences and
// fields as on one thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "document/mark.h"
#include "document/view_positions.h"
#include "orthography/filters.h"
#include "scan_helpers.h"
#include "search/word_list_scan.h"
#include "search/word_list_stretches.h"
#include "word_list_test_rules.h"

namespace varlo::test {
namespace {

// Words of a few letters ('é' and "ph" among them, which the modified form
// rewrites), symbols inside and around them, and every kind of separator,
// some of them doubled: enough text for several stretches.
std::string MixedText(std::size_t bytes) {
  static const std::vector<std::string> kWords = {"le",  "Le",    "chat", "ph\xE9nix", "Ph\xE9nix", "porte-plume",
                                                  "l'a", "-chien", "dort", "fin-",      "ch\xE9",    "ab\rcd"};
  static const std::vector<std::string> kAfter = {" ", " ", " ", ", ", ". ", "! ", "\n", " \n\n", ".\n", "\r\n"};
  std::mt19937 random(20240611);
  std::string text;
  while (text.size() < bytes) {
    text += kWords[random() % kWords.size()];
    text += kAfter[random() % kAfter.size()];
  }
  return text + "fin sans fin";
}

// A page mark every few thousand view positions, with a recto or a verso
// between, so that the places of the occurrences change inside stretches.
cMarkList MarksOf(const std::string& text) {
  cMarkList marks;
  const int view = static_cast<int>(text.size() + std::count(text.begin(), text.end(), '\n') +
                                    std::count(text.begin(), text.end(), '\r'));
  auto add = [&marks](int pos, int kind, int number, int side) {
    cMark mark;
    mark.pos = pos;
    mark.kind = kind;
    mark.number = number;
    mark.side = side;
    marks.push_back(mark);
  };
  for (int pos = 0, n = 1; pos < view; pos += 3001, ++n) {
    add(pos, MarkPage, n, 0);
    add(pos + 1500, MarkFolio, n, n % 2);
  }
  return marks;
}

// A scan again of the same label compares each new occurrence with the old
// ones of its target: a shorter text keeps it quick.
constexpr std::size_t kLong = 5 * kMinStretchBytes;
constexpr std::size_t kShort = 2 * kMinStretchBytes + 1000;

struct ThreadsCase {
  const char* name;
  ResultForm resultForm;
  bool showSymbols;
  const char* filter;  // a filter line, or none
  int scans;           // of the same text under one label, into one list
  std::size_t bytes;   // of the text
};

class WordListThreads : public ::testing::TestWithParam<ThreadsCase> {};

TEST_P(WordListThreads, FindTheTargetsAndOccurrencesOfOneThread) {
  const ThreadsCase& c = GetParam();
  const RuleTables tables = WordListRules();
  const std::string text = MixedText(c.bytes);
  const cMarkList marks = MarksOf(text);
  const PagePositions pages(marks);
  cFilterList filters;
  if (c.filter != nullptr) AddFilterPatterns(filters, c.filter);
  std::string oneThread;
  for (const int threads : {1, 2, 7}) {
    SearchRequest request = WordListRequest(c.resultForm, c.showSymbols);
    request.threads = threads;
    cTargetList targets;
    for (int scan = 0; scan < c.scans; ++scan) {
      WordScanText(text, pages, request, filters, "mixed.txt | /corpus/", tables, targets);
    }
    const std::string found = Listing(targets);
    if (threads == 1) {
      ASSERT_GT(targets.TotalOccurrences(), 1000);
      oneThread = found;
    } else {
      EXPECT_EQ(found, oneThread) << threads << " threads";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordListThreads,
    ::testing::Values(ThreadsCase{"as_written", ResultForm::Identical, false, nullptr, 1, kLong},
                      ThreadsCase{"as_written_with_symbols", ResultForm::Identical, true, nullptr, 1, kLong},
                      ThreadsCase{"upper_with_symbols", ResultForm::Upper, true, nullptr, 1, kLong},
                      ThreadsCase{"modified", ResultForm::Modified, false, nullptr, 1, kLong},
                      ThreadsCase{"filtered", ResultForm::Modified, false, "C:C=^CH", 1, kLong},
                      ThreadsCase{"scanned_again", ResultForm::Upper, false, nullptr, 2, kShort}),
                         [](const ::testing::TestParamInfo<ThreadsCase>& info) { return info.param.name; });

TEST(WordListStretches, BeginAfterParagraphSeparatorsWithTheirViewPositions) {
  const RuleTables tables = WordListRules();
  const std::string text = MixedText(kLong);
  const std::vector<TextStretch> stretches = SplitAtParagraphs(text, tables, 7);
  ASSERT_GT(stretches.size(), 1u);
  EXPECT_EQ(stretches.front().from, 0);
  EXPECT_EQ(stretches.back().to, static_cast<int32_t>(text.size()));
  int32_t view = 0;
  for (std::size_t k = 0; k < stretches.size(); ++k) {
    const TextStretch& stretch = stretches[k];
    EXPECT_EQ(stretch.viewFrom, view) << k;
    if (k > 0) {
      EXPECT_EQ(stretch.from, stretches[k - 1].to) << k;
      EXPECT_EQ(tables.charClass[static_cast<unsigned char>(text[stretch.from - 1])], ParagraphSeparator) << k;
    }
    for (int32_t i = stretch.from; i < stretch.to; ++i) view += ViewWidth(static_cast<unsigned char>(text[i]));
  }
}

TEST(WordListStretches, ShortTextOrOneThreadIsOneStretch) {
  const RuleTables tables = WordListRules();
  EXPECT_EQ(SplitAtParagraphs("un\ndeux\ntrois.", tables, 7).size(), 1u);
  EXPECT_EQ(SplitAtParagraphs(MixedText(kLong), tables, 1).size(), 1u);
  const std::vector<TextStretch> empty = SplitAtParagraphs("", tables, 7);
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty.front().to, 0);
}

}  // namespace
}  // namespace varlo::test
