// A word list run: the request fields the dialog sets, the two first sorts,
// the status line, corpus labels, and a run replacing the targets before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/language_tables.h"
#include "base/message_sink.h"
#include "document/rtf_document.h"
#include "search/target_order.h"
#include "search/word_list_run.h"
#include "search/word_list_scan.h"
#include "support/recording_sink.h"
#include "word_list_test_rules.h"

namespace varlo::test {
namespace {

// The keys in the list's present order, repeats kept, so one comparison checks both the sort and
// the number of targets.
std::vector<std::string> Keys(const cTargetList& targets) {
  std::vector<std::string> keys;
  for (std::size_t t = 0; t < targets.size(); ++t) keys.push_back(targets[t].key);
  return keys;
}

// One row of the table: the first five members are what the dialog and the open documents give,
// the last three what the request must hold afterwards.
struct FieldsCase {
  ResultForm result;
  bool symbols;
  bool corpus;
  bool documentOpen;
  bool corpusOpen;
  ResultForm resultForm;
  bool showSymbols;
  bool useCorpus;
};

TEST(WordListFields, FromTheDialogChoices) {
  const std::vector<FieldsCase> cases = {
      // Symbols are never shown in the modified form.
      {ResultForm::Modified, true, false, true, false, ResultForm::Modified, false, false},
      {ResultForm::Upper, true, false, true, false, ResultForm::Upper, true, false},
      {ResultForm::Identical, true, false, true, false, ResultForm::Identical, true, false},
      {ResultForm::Identical, false, false, true, false, ResultForm::Identical, false, false},
      // The corpus when chosen, or when no document is open; never without one.
      {ResultForm::Modified, false, true, true, true, ResultForm::Modified, false, true},
      {ResultForm::Modified, false, false, true, true, ResultForm::Modified, false, false},
      {ResultForm::Modified, false, false, false, true, ResultForm::Modified, false, true},
      {ResultForm::Modified, false, true, false, false, ResultForm::Modified, false, false},
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const FieldsCase& c = cases[k];
    SearchRequest request;
    // Both flags start as the opposite of what the row expects, so a call that left either of them
    // untouched would fail the row.
    request.useCorpus = !c.useCorpus;
    request.showSymbols = !c.showSymbols;
    WordDialogChoices choices;
    choices.result = c.result;
    choices.symbols = c.symbols;
    choices.corpus = c.corpus;
    SetWordListFields(request, choices, c.documentOpen, c.corpusOpen);
    EXPECT_EQ(request.resultForm, c.resultForm) << "case " << k;
    EXPECT_EQ(request.showSymbols, c.showSymbols) << "case " << k;
    EXPECT_EQ(request.useCorpus, c.useCorpus) << "case " << k;
  }
}

// The request is filled as a search would leave it, and the choices then bring only a right sort
// and filter names. The list of strings owns its arrows, so its size shows that the call did not
// empty it.
TEST(WordListFields, LeaveTheSearchFieldsAsTheLastSearchSetThem) {
  SearchRequest request;
  request.SetOrthography(Orthography::Upper);
  request.context = Context::Sentence;
  request.allStrings = true;
  request.ignoreSeparators = true;
  request.strings.push_back(std::make_unique<cArrow>());
  WordDialogChoices choices;
  choices.rightSort = true;
  choices.filterNames = "Finales, Pluriels";
  SetWordListFields(request, choices, true, false);
  EXPECT_TRUE(request.rightSort);
  EXPECT_EQ(request.filterNames, "Finales, Pluriels");
  EXPECT_EQ(request.orthography, Orthography::Upper);
  EXPECT_EQ(request.context, Context::Sentence);
  EXPECT_TRUE(request.allStrings);
  EXPECT_TRUE(request.ignoreSeparators);
  EXPECT_EQ(request.strings.size(), 1u);
}

class WordListFinish : public ::testing::Test {
 protected:
  // Adds to the targets already there, so two calls with different labels build the list of a
  // corpus. The filters are read from the request at each call: a filter added later does not
  // touch words scanned before.
  void Scan(const std::string& text, std::string_view label = "") {
    WordScanText(text, PagePositions(), request, request.filters, label, tables, targets);
  }

  const RuleTables tables = WordListRules();
  // In upper form "Le" and "le" share the key LE, which the counts below rely on.
  SearchRequest request = WordListRequest(ResultForm::Upper, false);
  cTargetList targets;
  LanguageTables language;
  test::RecordingSink sink;
};

TEST_F(WordListFinish, StatusLineCountsWordsAndOccurrences) {
  // LE is met twice, CHAT and CHIEN once each: 3 targets and 4 occurrences. The final '.' matters,
  // since a last word with no separator after it is not counted.
  Scan("Le chat, le chien.");
  EXPECT_EQ(FinishWordList(request, targets, language, sink), SortKeyUp);
  EXPECT_EQ(sink.statuses, std::vector<std::string>{"Mots : 3  Occurrences : 4"});
}

TEST_F(WordListFinish, StatusLineOfNoWord) {
  Scan("...");
  // A list without targets is finished like any other: the status line still goes out, with zeros.
  FinishWordList(request, targets, language, sink);
  EXPECT_EQ(sink.statuses, std::vector<std::string>{"Mots : 0  Occurrences : 0"});
}

TEST_F(WordListFinish, StatusLineInTheInterfaceLanguage) {
  // The French pieces are the lookup keys, spaces included, and each number follows its translated
  // piece.
  language.SetMessage("Mots : ", "Words: ");
  language.SetMessage("  Occurrences : ", " - occurrences: ");
  // "un" comes twice and "deux" once, hence 2 words and 3 occurrences.
  Scan("un un deux.");
  EXPECT_EQ(WordListStatusLine(targets, language), "Words: 2 - occurrences: 3");
}

TEST_F(WordListFinish, SortsByKeyOrFromTheRight) {
  struct SortCase {
    bool rightSort;
    int code;
    std::vector<std::string> keys;
  };
  // From the left, CHANTER comes before CHAT because N precedes T at the fourth letter. From the
  // right the keys compare as RELRAP, RETNAHC and TAHC: PARLER comes before CHANTER by L against
  // T, and CHAT is last because its T follows R.
  for (const SortCase& c : {SortCase{false, SortKeyUp, {"CHANTER", "CHAT", "PARLER"}},
                            SortCase{true, SortRightKeyUp, {"PARLER", "CHANTER", "CHAT"}}}) {
    // The fixture's list lives through both cases and Scan only adds to it, so the second case
    // would otherwise start from a list already sorted.
    targets.Clear();
    request.rightSort = c.rightSort;
    Scan("chat parler chanter.");
    EXPECT_EQ(FinishWordList(request, targets, language, sink), c.code);
    EXPECT_EQ(Keys(targets), c.keys) << "right sort " << c.rightSort;
  }
}

TEST_F(WordListFinish, CorpusGivesOneTargetPerDocumentInKeyThenLabelOrder) {
  // The label scanned first sorts last, "b.txt" after "a.txt", so scan order cannot pass for label
  // order.
  const std::string first = "b.txt | /corpus/";
  const std::string second = "a.txt | /corpus/";
  Scan("le chat.", first);
  Scan("chat chat.", second);
  FinishWordList(request, targets, language, sink);
  struct Row {
    std::string key, label;
    int count;
    bool operator==(const Row&) const = default;
  };
  std::vector<Row> rows;
  for (std::size_t t = 0; t < targets.size(); ++t) {
    rows.push_back({targets[t].key, targets[t].label, targets[t].Count()});
  }
  // CHAT is in both documents and keeps a target for each. The one of a.txt leads, though it was
  // scanned second.
  const std::vector<Row> expected = {{"CHAT", second, 2}, {"CHAT", first, 1}, {"LE", first, 1}};
  EXPECT_TRUE(rows == expected);
  // Words are counted as targets, not as distinct keys: CHAT counts twice, which makes 3, and the
  // occurrences are 2 + 1 + 1 = 4.
  EXPECT_EQ(sink.statuses.back(), "Mots : 3  Occurrences : 4");
}

TEST_F(WordListFinish, RunReplacesTheTargetsWithThoseOfTheDocument) {
  // Scanned before the filter is added, which would have rejected it. ANCIEN must then be gone
  // from the keys after the run.
  Scan("ancien.");
  cRtf document;
  document.text = "Le chat, le chien.";
  // The filter in the request applies to the run: both occurrences of LE are dropped, from the
  // keys and from the counts of the status line.
  AddFilterPatterns(request.filters, "C:C=^CH");
  EXPECT_EQ(RunWordList(request, document, tables, language, sink, targets), SortKeyUp);
  EXPECT_EQ(Keys(targets), (std::vector<std::string>{"CHAT", "CHIEN"}));
  EXPECT_FALSE(targets[0].HasLabel());
  EXPECT_EQ(sink.statuses, std::vector<std::string>{"Mots : 2  Occurrences : 2"});
}

}  // namespace
}  // namespace varlo::test
