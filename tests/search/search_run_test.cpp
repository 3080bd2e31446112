// A search run as a whole: compared forms, generated variants and their
// review, the status line, the first sort, and a run over a loaded document.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/language_tables.h"
#include "base/message_sink.h"
#include "document/rtf_document.h"
#include "scan_helpers.h"
#include "search/genor_generation.h"
#include "search/target_order.h"
#include "support/recording_sink.h"

namespace varlo::test {
namespace {

// Runs searches from the preparation of the strings to the sorted targets and the status line.
// BeginSearch prepares the strings, lets an optional variant step add generated ones and empties
// the target list; SearchText then fills the list, and FinishSearch drops the variants, sorts and
// reports. The tests take these steps one by one, with small texts whose positions can be counted
// by hand, and the last one goes through RunSearch, which does them all over a loaded document.
TEST(SearchRun, ComparedForms) {
  const RuleTables tables = TestRules();
  struct Case {
    Orthography orthography;
    const char* expected;
  };
  // The bytes are Latin-1. Upper keeps the accents (E9 becomes C9), while Modified also removes
  // them and writes F for PH. Generated compares the same form as Modified, since its variants are
  // strings of their own.
  const Case cases[] = {
      {Orthography::Identical, "Phare \xE9t\xE9"},
      {Orthography::Upper, "PHARE \xC9T\xC9"},
      {Orthography::Modified, "FARE ETE"},
      {Orthography::Generated, "FARE ETE"},
  };
  for (const Case& c : cases) {
    Options options;
    options.orthography = c.orthography;
    SearchRequest request = MakeRequest({{"Phare \xE9t\xE9"}}, options);
    PrepareStrings(request, tables);
    EXPECT_EQ(request.strings[0]->compared, c.expected) << int(c.orthography);
    // Preparation writes to compared and must leave the typed text as it was.
    EXPECT_EQ(request.strings[0]->text, "Phare \xE9t\xE9");
  }
}

// The rule that writes K for C, whatever follows.
GenorRules CToK() {
  GenorRules rules;
  rules.rules.push_back({1, "C", "K", "X#'Z'"});
  // GeneratedRequest asks for level 1 too, so the rule is within reach of its searches.
  rules.maxGenorLevel = 1;
  return rules;
}

// The step holds a reference to the rules, so they must outlive it. The tests keep them in a local
// variable declared before the call.
VariantStep Generate(const GenorRules& rules) {
  return [&rules](SearchRequest& request) {
    (void)GenerateVariants(request.strings, rules, request.generationLevel, nullptr);
    // True lets the search go on with the variants; false would cancel it.
    return true;
  };
}

SearchRequest GeneratedRequest(std::vector<StringSpec> strings) {
  Options options;
  options.orthography = Orthography::Generated;
  options.context = Context::Sentence;
  options.allStrings = true;
  options.resultForm = ResultForm::Modified;
  SearchRequest request = MakeRequest(strings, options);
  // Set on the request itself, after MakeRequest; Generate reads it from there when the step runs.
  request.generationLevel = 1;
  return request;
}

TEST(SearchRun, GeneratedStringsPassTheirFindsToTheirSources) {
  const RuleTables tables = TestRules();
  const GenorRules rules = CToK();
  SearchRequest request = GeneratedRequest({{"CHAT"}, {"CHIEN"}});
  cTargetList targets;
  ASSERT_TRUE(BeginSearch(request, tables, Generate(rules), targets));
  ASSERT_EQ(request.strings.size(), 4u);  // KHAT and KHIEN added
  // The first sentence counts as holding both strings, because KHAT stands for its source CHAT.
  // The second has chat but no form of CHIEN, so its chat is not kept. The target is listed under
  // the word found, KHAT, not under its source.
  SearchText("le khat et le chien. le chat dort.", PagePositions(), request, request.strings, request.filters, "",
             tables, targets);
  EXPECT_EQ(Listed(targets), (std::vector<Found>{{"CHIEN", {14}}, {"KHAT", {3}}}));

  LanguageTables language;
  test::RecordingSink sink;
  EXPECT_EQ(FinishSearch(request, targets, language, sink), SortKeyUp);
  // The two variants are gone, and the status line below names just the strings that were asked
  // for.
  EXPECT_EQ(request.strings.size(), 2u);
  EXPECT_EQ(sink.status, "\"CHAT + CHIEN\" (Contx : Phrase, tout)  Mots : 2  Occurrences : 2");
}

TEST(SearchRun, AGeneratedFindOfAnExcludedStringExcludes) {
  const RuleTables tables = TestRules();
  const GenorRules rules = CToK();
  // The third value excludes the string, as the ! before CHIEN shows in the status line test.
  SearchRequest request = GeneratedRequest({{"CHAT"}, {"CHIEN", Anywhere, true}});
  request.allStrings = false;
  cTargetList targets;
  ASSERT_TRUE(BeginSearch(request, tables, Generate(rules), targets));
  // KHIEN is a variant of the excluded CHIEN, so it rules out the first sentence and the chat at
  // 3. The chat at 24 is in the second sentence and stays.
  SearchText("le chat et le khien. le chat dort.", PagePositions(), request, request.strings, request.filters, "",
             tables, targets);
  EXPECT_EQ(Listed(targets), (std::vector<Found>{{"CHAT", {24}}}));
}

TEST(SearchRun, ACancelledReviewLeavesTheTargetsAndDropsTheVariants) {
  const RuleTables tables = TestRules();
  const GenorRules rules = CToK();
  SearchRequest request = GeneratedRequest({{"CHAT"}});
  cTargetList targets;
  bool created = false;
  // Stands for the result of an earlier search, which a cancelled one must not lose.
  targets.FindOrAdd("", "AVANT", created);
  bool reviewed = false;
  const VariantStep cancel = [&](SearchRequest& r) {
    (void)GenerateVariants(r.strings, rules, r.generationLevel, nullptr);
    // Records that KHAT had been added before the step refused, so the single string left
    // afterwards shows that BeginSearch removed it.
    reviewed = r.strings.size() == 2;
    return false;
  };
  EXPECT_FALSE(BeginSearch(request, tables, cancel, targets));
  EXPECT_TRUE(reviewed);
  EXPECT_EQ(request.strings.size(), 1u);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0].key, "AVANT");
}

TEST(SearchRun, WithoutAVariantStepNothingIsGenerated) {
  const RuleTables tables = TestRules();
  SearchRequest request = GeneratedRequest({{"CHAT"}});
  cTargetList targets;
  bool created = false;
  targets.FindOrAdd("", "AVANT", created);
  // An empty step is not a cancellation: the search begins, and unlike in the cancelled case the
  // earlier target is cleared.
  EXPECT_TRUE(BeginSearch(request, tables, VariantStep(), targets));
  EXPECT_EQ(request.strings.size(), 1u);
  EXPECT_TRUE(targets.empty());
}

TEST(SearchRun, StatusLine) {
  LanguageTables language;
  cTargetList targets;
  {
    // PrepareStrings is not called here, and the string is quoted as typed. With a single string
    // there is no part in parentheses.
    SearchRequest request = MakeRequest({{"chat"}}, Options());
    EXPECT_EQ(SearchStatusLine(request, targets, language), "\"chat\"  Mots : 0  Occurrences : 0");
  }
  Options options;
  options.context = Context::Paragraph;
  options.inOrder = true;
  SearchRequest request = MakeRequest({{"chat"}, {"chien", Anywhere, true}}, options);
  PrepareStrings(request, TestRules());
  // Messages are looked up by their French text, spaces included, and that text is shown when no
  // translation is set, as in the line checked above.
  language.SetMessage("Contx : ", "Context: ");
  language.SetMessage("Paragraphe", "Paragraph");
  language.SetMessage("dans l'ordre", "in order");
  language.SetMessage("  Mots : ", "  Words: ");
  language.SetMessage("  Occurrences : ", "  Occurrences: ");
  bool created = false;
  // Three empty occurrences are enough, since the line counts targets as words and their starts as
  // occurrences.
  targets.FindOrAdd("", "CHAT", created).starts.resize(3);
  EXPECT_EQ(SearchStatusLine(request, targets, language),
            "\"CHAT + !CHIEN\" (Context: Paragraph, in order)  Words: 1  Occurrences: 3");
}

TEST(SearchRun, StatusLineSaysWhenTheVariantsWereCut) {
  // Each use of this rule leaves another A to rewrite, so generation does not run out by itself
  // and has to stop at its bound.
  const GenorRules growing{.rules = {{1, "A", "AA", "1"}}};
  SearchRequest request = MakeRequest({{"a"}}, Options());
  request.SetOrthography(Orthography::Generated);
  const VariantStep variants = [&growing](SearchRequest& search) {
    // The step itself must pass the result on, because the status line learns of the cut from
    // variantsCut.
    search.variantsCut = GenerateVariants(search.strings, growing, 1, nullptr).boundReached;
    return true;
  };
  cTargetList targets;
  ASSERT_TRUE(BeginSearch(request, TestRules(), variants, targets));
  LanguageTables language;
  // The literal is split after the E9 escape because the next letter, e, is a hexadecimal digit
  // and would be read as part of it.
  EXPECT_TRUE(SearchStatusLine(request, targets, language)
                  .ends_with("  Occurrences : 0  Variantes coup\xE9"
                             "es \xE0 4096 mots par cha\xEEne"));
  // The next search starts without the mark of the last.
  ASSERT_TRUE(BeginSearch(request, TestRules(), VariantStep(), targets));
  EXPECT_TRUE(SearchStatusLine(request, targets, language).ends_with("  Occurrences : 0"));
}

TEST(SearchRun, FinishSortsByKeyOrFromTheRight) {
  const RuleTables tables = TestRules();
  for (const bool right : {false, true}) {
    SearchRequest request = MakeRequest({{"E"}}, Options());
    request.rightSort = right;
    cTargetList targets;
    Scan(tables, request, "finie parler chante.", targets);
    LanguageTables language;
    test::RecordingSink sink;
    EXPECT_EQ(FinishSearch(request, targets, language, sink), right ? SortRightKeyUp : SortKeyUp);
    std::vector<std::string> keys;
    for (std::size_t t = 0; t < targets.size(); ++t) keys.push_back(targets[t].key);
    const std::vector<std::string> byKey = {"CHANTE", "FINIE", "PARLER"};
    const std::vector<std::string> fromTheRight = {"FINIE", "CHANTE", "PARLER"};
    EXPECT_EQ(keys, right ? fromTheRight : byKey);
  }
}

TEST(SearchRun, OverALoadedDocument) {
  RuleTables tables = TestRules();
  // The page and recto marks stand in the text itself, so their characters are given a class for
  // the scan. The tables are a local copy, and other tests do not see the change.
  tables.charClass[tables.markers.page] = Symbol;
  tables.charClass[tables.markers.recto] = Symbol;
  cRtf document;
  document.Load(std::string(VARLO_FIXTURES_DIR) + "/search/two_pages.txt", tables.markers);
  ASSERT_TRUE(document.loaded);
  SearchRequest request = MakeRequest({{"CHAT"}}, Options());
  cTargetList targets;
  LanguageTables language;
  test::RecordingSink sink;
  const SearchOutcome outcome = RunSearch(request, document, tables, VariantStep(), language, sink, targets);
  EXPECT_FALSE(outcome.cancelled);
  EXPECT_EQ(outcome.sortCode, SortKeyUp);
  ASSERT_EQ(targets.size(), 1u);
  const cTarget& chat = targets[0];
  EXPECT_EQ(chat.key, "CHAT");
  EXPECT_FALSE(chat.HasLabel());
  ASSERT_EQ(chat.Count(), 2);
  // The first chat comes before any folio is known and has 0; the second takes its page, folio and
  // side from the marks between the two.
  EXPECT_EQ(chat.starts[0].page, 1);
  EXPECT_EQ(chat.starts[0].folio, 0);
  EXPECT_EQ(chat.starts[1].page, 2);
  EXPECT_EQ(chat.starts[1].folio, 1);
  EXPECT_EQ(chat.starts[1].side, SideRecto);
  // "±Le chat dort.\n" takes 16 view positions, the line feed counting 2.
  EXPECT_EQ(chat.starts[1].start, 16 + 11);
  EXPECT_EQ(sink.status, "\"CHAT\"  Mots : 1  Occurrences : 2");
}

}  // namespace
}  // namespace varlo::test
