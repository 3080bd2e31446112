// The scan of a word list: where words begin and end, what their keys keep,
// which words the filters let through, and what each occurrence records.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/rtf_document.h"
#include "orthography/filters.h"
#include "scan_helpers.h"
#include "search/word_list_scan.h"
#include "word_list_test_rules.h"

namespace varlo::test {
namespace {

struct WordCase {
  const char* name;
  std::string text;
  ResultForm resultForm;
  bool showSymbols;
  std::vector<std::string> filters;  // filter lines, each "code:heading=patterns"
  std::vector<Found> expected;       // in key order, starts in view positions
};

// GoogleTest prints a parameter with this operator when a case fails; without it the report would
// show the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const WordCase& c) { return out << c.name; }

class WordListWords : public ::testing::TestWithParam<WordCase> {};

// Each case scans into a fresh list, with no page marks and an empty label, so the result depends
// only on the text, the form, the symbols and the filters.
TEST_P(WordListWords, ListsEachDistinctKeyWithItsStarts) {
  const WordCase& c = GetParam();
  const RuleTables tables = WordListRules();
  cFilterList filters;
  for (const std::string& line : c.filters) AddFilterPatterns(filters, line);
  cTargetList targets;
  WordScanText(c.text, PagePositions(), WordListRequest(c.resultForm, c.showSymbols), filters, "", tables, targets);
  EXPECT_EQ(Listed(targets), c.expected);
}

// The starts used below: "Le" at 0, "chat" at 3, "le" at 9 and "chien" at 12.
const std::string kChats = "Le chat, le chien.";

// Starts are view positions, where a line break counts 2: in "un,deux.trois\nquatre " the last
// word is at text index 14 but starts at 15. In the modified form "ph\xE9nix" gives FENIX, as PH
// becomes F and the accented letter becomes E; the second one starts at 8, after six letters, a
// comma and a blank. In "l'e le lea." the pattern ^LE$ accepts the words at 0 and 4, whose letters
// are exactly LE, and rejects LEA.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordListWords,
    ::testing::Values(
        WordCase{"upper case joins le and Le",
                 kChats,
                 ResultForm::Upper,
                 false,
                 {},
                 {{"CHAT", {3}}, {"CHIEN", {12}}, {"LE", {0, 9}}}},
        WordCase{"as written keeps Le and le apart",
                 kChats,
                 ResultForm::Identical,
                 false,
                 {},
                 {{"Le", {0}}, {"chat", {3}}, {"chien", {12}}, {"le", {9}}}},
        WordCase{"modified form", "ph\xE9nix, Ph\xE9nix.", ResultForm::Modified, false, {}, {{"FENIX", {0, 8}}}},
        WordCase{"upper form does not substitute", "ph\xE9nix.", ResultForm::Upper, false, {}, {{"PH\xC9NIX", {0}}}},
        WordCase{"a symbol between letters stays in the word",
                 "porte-plume.",
                 ResultForm::Upper,
                 false,
                 {},
                 {{"PORTEPLUME", {0}}}},
        WordCase{"shown symbols go into the key", "porte-plume.", ResultForm::Upper, true, {}, {{"PORTE-PLUME", {0}}}},
        WordCase{"as written without symbols keeps the letters",
                 "porte-plume.",
                 ResultForm::Identical,
                 false,
                 {},
                 {{"porteplume", {0}}}},
        WordCase{"as written with symbols",
                 "l'homme porte-plume.",
                 ResultForm::Identical,
                 true,
                 {},
                 {{"l'homme", {0}}, {"porte-plume", {8}}}},
        WordCase{"symbols before and after the letters are not in the word",
                 "-plume- .",
                 ResultForm::Identical,
                 true,
                 {},
                 {{"plume", {1}}}},
        WordCase{"symbols alone make no word", "--- ,chat.", ResultForm::Upper, false, {}, {{"CHAT", {5}}}},
        WordCase{"every separator closes the word",
                 "un,deux.trois\nquatre ",
                 ResultForm::Upper,
                 false,
                 {},
                 {{"DEUX", {3}}, {"QUATRE", {15}}, {"TROIS", {8}}, {"UN", {0}}}},
        WordCase{"the last word without a separator after it is not counted",
                 "le chat",
                 ResultForm::Upper,
                 false,
                 {},
                 {{"LE", {0}}}},
        WordCase{"a text of separators has no word", " ,. \n!", ResultForm::Upper, false, {}, {}},
        WordCase{"the filter of the rules file",
                 kChats,
                 ResultForm::Upper,
                 false,
                 {"C:Commencent par CH=^CH"},
                 {{"CHAT", {3}}, {"CHIEN", {12}}}},
        WordCase{"a filter passes symbols over even as written",
                 "porte-plume, porter.",
                 ResultForm::Identical,
                 false,
                 {"P:P=^PORTEP"},
                 {{"porteplume", {0}}}},
        WordCase{"a filter that equals the word once its symbols are passed over",
                 "l'e le lea.",
                 ResultForm::Upper,
                 false,
                 {"L:L=^LE$"},
                 {{"LE", {0, 4}}}},
        WordCase{"a word passes when one filter accepts it",
                 kChats,
                 ResultForm::Upper,
                 false,
                 {"C:C=^CHI", "E:E=E$"},
                 {{"CHIEN", {12}}, {"LE", {0, 9}}}}),
    [](const ::testing::TestParamInfo<WordCase>& info) {
      // GoogleTest takes only letters, digits and underscores in the name of a case, so the other
      // characters become '_'. Two case names must therefore differ in more than punctuation, as
      // duplicate names are refused.
      std::string name = info.param.name;
      // The cast matters for bytes above 127: where char is signed they would reach isalnum as
      // negative values, which is undefined.
      std::replace_if(
          name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
      return name;
    });

// The view position of text index k: line breaks count 2.
int ViewOf(const std::string& text, std::size_t k) {
  // Counts the '\n' before k, not one at k itself: index 14 after a single line break gives 15. A
  // '\r' also counts 2 in view positions but is not added here, so the text before k must hold
  // none.
  return static_cast<int>(k + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(k), '\n'));
}

// Gives the first match, and case counts, so a piece must be chosen to be the first of its kind in
// the text. A piece that is not there gives -1.
int IndexOf(const std::string& text, const char* piece) { return static_cast<int>(text.find(piece)); }

// Looks under the empty label, so it serves only lists scanned without one. The reference points
// into the target list and holds as long as that list is left unchanged.
cStart OnlyOccurrence(const cTargetList& targets, std::string_view key) {
  const cTarget* target = targets.Find("", key);
  // An ASSERT cannot stand here, since it returns without a value; the check records the failure
  // and the function goes on.
  EXPECT_NE(target, nullptr) << key;
  if (target == nullptr) {
    // Static, so that the reference returned for a missing key outlives the call and the caller's
    // own checks can still run.
    static const cStart kNone;
    return kNone;
  }
  EXPECT_EQ(target->Count(), 1) << key;
  return target->starts[0];
}

// folios.txt: a page with a recto and its verso, then a second page with a
// recto; one paragraph each.
class WordListOccurrences : public ::testing::Test {
 protected:
  void SetUp() override {
    document.Load(kWordsFixtures + "/folios.txt", tables.markers);
    // A fatal failure in SetUp keeps the test body from running, so no test looks for words in a
    // document that did not load.
    ASSERT_TRUE(document.loaded);
    // The empty filter list lets every word through.
    WordScan(document, WordListRequest(ResultForm::Upper, false), {}, "", tables, targets);
  }

  // Declared as a member, so the rules are loaded before SetUp passes their markers to the
  // document.
  const RuleTables tables = WordListRules();
  cRtf document;
  cTargetList targets;
};

TEST_F(WordListOccurrences, StartAtTheFirstLetterWithoutContext) {
  const std::string& text = document.text;
  const cStart& chien = OnlyOccurrence(targets, "CHIEN");
  // The start is a view position, hence the conversion; the bounds of word, sentence and paragraph
  // in the next test are plain text indices.
  EXPECT_EQ(chien.start, ViewOf(text, static_cast<std::size_t>(IndexOf(text, "chien"))));
  EXPECT_EQ(chien.length, 5);
  // A word list takes no context: -1 stands for its missing positions and 0 for its lengths.
  EXPECT_EQ(chien.contextStart, -1);
  EXPECT_EQ(chien.contextIndex, -1);
  EXPECT_EQ(chien.contextLength, 0);
  EXPECT_EQ(chien.contextSize, 0);
  const cTarget& target = *targets.Find("", "CHIEN");
  EXPECT_EQ(target.stringIndex, -1);
  EXPECT_EQ(target.span, 5);
}

TEST_F(WordListOccurrences, BoundsOfWordSentenceAndParagraphAreFirstAndLastLetters) {
  const std::string& text = document.text;
  const cStart& chien = OnlyOccurrence(targets, "CHIEN");
  // The paragraph begins after the verso marker, a symbol.
  const int le = IndexOf(text, "Le chien");
  const int mange = IndexOf(text, "mange");
  EXPECT_EQ(chien.wordStart, IndexOf(text, "chien"));
  // Ends are inclusive: a word of five letters ends 4 after its first, not 5.
  EXPECT_EQ(chien.wordEnd, IndexOf(text, "chien") + 4);
  EXPECT_EQ(chien.sentenceStart, le);
  // The sentence and the paragraph end on the last letter of "mange", leaving out the punctuation
  // and the line break after it.
  EXPECT_EQ(chien.sentenceEnd, mange + 4);
  EXPECT_EQ(chien.paragraphStart, le);
  EXPECT_EQ(chien.paragraphEnd, mange + 4);

  // The last word of the sentence ends it.
  const cStart& dort = OnlyOccurrence(targets, "DORT");
  EXPECT_EQ(dort.wordEnd, IndexOf(text, "dort") + 3);
  EXPECT_EQ(dort.sentenceEnd, dort.wordEnd);
  EXPECT_EQ(dort.paragraphEnd, dort.wordEnd);
}

TEST_F(WordListOccurrences, PageAndFolioOfTheMarksBeforeTheWord) {
  struct Expected {
    const char* key;
    int page, folio, side;
  };
  // CHAT and CHIEN share page 1 and folio 1 and differ only in side, so a scan that missed the
  // verso mark would fail on CHIEN alone. FIN comes after the second page's marks.
  for (const Expected& e :
       {Expected{"CHAT", 1, 1, SideRecto}, Expected{"CHIEN", 1, 1, SideVerso}, Expected{"FIN", 2, 2, SideRecto}}) {
    const cStart& o = OnlyOccurrence(targets, e.key);
    EXPECT_EQ(o.page, e.page) << e.key;
    EXPECT_EQ(o.folio, e.folio) << e.key;
    EXPECT_EQ(o.side, e.side) << e.key;
    // The document's own lookup at the same view position must agree with what the scan stored in
    // the occurrence.
    const MarkPosition there = document.PositionInfo(o.start);
    EXPECT_EQ(o.page, there.page) << e.key;
    EXPECT_EQ(o.folio, there.folio) << e.key;
    EXPECT_EQ(o.side, there.side) << e.key;
  }
}

TEST(WordListOccurrence, LengthCountsALineBreakInsideTheWordAsTwo) {
  RuleTables tables = WordListRules();
  // The rules file makes the carriage return a separator, which would close the word after "ab".
  // As a symbol it stays inside the word but out of the key.
  tables.charClass['\r'] = Symbol;
  cTargetList targets;
  WordScanText("ab\rcd.", PagePositions(), WordListRequest(ResultForm::Identical, false), {}, "", tables, targets);
  const cStart& o = OnlyOccurrence(targets, "abcd");
  EXPECT_EQ(o.start, 0);
  // Four letters and a carriage return that counts 2 make 6. The end of the word is a text index,
  // where the same break counts 1, so 'd' is at 4.
  EXPECT_EQ(o.length, 6);
  EXPECT_EQ(o.wordEnd, 4);
}

TEST(WordListOccurrence, SentenceEndsReachOnlyTheirOwnSentence) {
  const RuleTables tables = WordListRules();
  // The last letters that count here: "deux" ends at 6, "quatre" at 20 and "cinq" at 26. The line
  // feed after '!' closes the first paragraph.
  const std::string text = "un deux. trois quatre!\ncinq.";
  cTargetList targets;
  WordScanText(text, PagePositions(), WordListRequest(ResultForm::Upper, false), {}, "", tables, targets);
  const cStart& un = OnlyOccurrence(targets, "UN");
  const cStart& trois = OnlyOccurrence(targets, "TROIS");
  const cStart& cinq = OnlyOccurrence(targets, "CINQ");
  EXPECT_EQ(un.sentenceStart, 0);
  EXPECT_EQ(un.sentenceEnd, IndexOf(text, "deux") + 3);
  EXPECT_EQ(trois.sentenceStart, IndexOf(text, "trois"));
  EXPECT_EQ(trois.sentenceEnd, IndexOf(text, "quatre") + 5);
  // One paragraph holds both sentences.
  EXPECT_EQ(un.paragraphStart, 0);
  // The '.' after "deux" closes the sentence at 6 but not the paragraph, so UN has a paragraph end
  // of 20, well past its sentence end.
  EXPECT_EQ(un.paragraphEnd, trois.sentenceEnd);
  EXPECT_EQ(trois.paragraphEnd, trois.sentenceEnd);
  EXPECT_EQ(cinq.paragraphStart, IndexOf(text, "cinq"));
  // The text ends before the paragraph does.
  EXPECT_EQ(cinq.sentenceEnd, IndexOf(text, "cinq") + 3);
  // Here 0 means that no paragraph separator came, not an index. The '.' did close the sentence,
  // so only the paragraph end is left unset.
  EXPECT_EQ(cinq.paragraphEnd, 0);
}

// Long enough that the words go by in several batches, accepted and
// rejected ones mixed.
TEST(WordListWords, ManyWordsKeepTheirStartsInTextOrder) {
  const RuleTables tables = WordListRules();
  const std::string sentence = "Le chat, le chien. ";
  std::string text;
  std::vector<int> chat, chien, le;
  // Four words in each of 25 sentences make 100 words, of which the filter keeps 50.
  for (int k = 0; k < 25; ++k) {
    const int at = static_cast<int>(text.size());
    // The text has no line break, so its size so far is also the view position of the next
    // sentence, and the words lie 0, 3, 9 and 12 after it.
    chat.push_back(at + 3);
    chien.push_back(at + 12);
    le.insert(le.end(), {at, at + 9});
    text += sentence;
  }
  for (const bool filtered : {false, true}) {
    cFilterList filters;
    if (filtered) AddFilterPatterns(filters, "C:C=^CH");
    cTargetList targets;
    WordScanText(text, PagePositions(), WordListRequest(ResultForm::Upper, false), filters, "", tables, targets);
    std::vector<Found> expected = {{"CHAT", chat}, {"CHIEN", chien}};
    // LE goes last because the expected list is in key order.
    if (!filtered) expected.push_back({"LE", le});
    EXPECT_EQ(Listed(targets), expected) << "filtered " << filtered;
  }
}

TEST(WordListWords, ScanningTheSameDocumentAgainAddsNoOccurrence) {
  const RuleTables tables = WordListRules();
  const std::string label = "chats.txt | /corpus/";
  const std::string text = "Le chat, le chien.";
  cTargetList targets;
  // The second pass meets the same starts under the same label, and occurrences already in a
  // target are not added again.
  for (int scan = 0; scan < 2; ++scan) {
    WordScanText(text, PagePositions(), WordListRequest(ResultForm::Upper, false), {}, label, tables, targets);
  }
  EXPECT_EQ(Listed(targets), (std::vector<Found>{{"CHAT", {3}}, {"CHIEN", {12}}, {"LE", {0, 9}}}));
  // Another text under the same label adds what is new to the targets it
  // shares: an occurrence at a start of its own.
  WordScanText("Oh, un chat!", PagePositions(), WordListRequest(ResultForm::Upper, false), {}, label, tables, targets);
  // CHAT gains the start 7 beside its old 3, while OH and UN are new targets. CHIEN and LE, absent
  // from this text, stay as they were.
  EXPECT_EQ(Listed(targets),
            (std::vector<Found>{{"CHAT", {3, 7}}, {"CHIEN", {12}}, {"LE", {0, 9}}, {"OH", {0}}, {"UN", {4}}}));
  // The added occurrence takes its bounds from the text it came from: the sentence runs from 'O'
  // at 0 to the 't' at 10.
  const cStart& added = targets.Find(label, "CHAT")->starts[1];
  EXPECT_EQ(added.sentenceStart, 0);
  EXPECT_EQ(added.sentenceEnd, 10);
}

// "ba" is followed by a symbol that a pair's source holds, "BA" by a
// separator: one key each, though their letters are the same.
TEST(WordListWords, APairThatReadsPastTheWordGivesItsOwnKey) {
  RuleTables tables = WordListRules();
  tables.substitutionPairs.push_back({"A-", "X"});
  // Comes after the pair is added, so that the index covers it.
  IndexSubstitutionPairs(tables);
  cTargetList targets;
  // The '-' after the first "ba" is no part of the word, yet the pair A-=X reads it and turns BA-
  // into BX. The second "ba", at 4, is followed by '.', so it stays BA. A key remembered by the
  // letters alone would give both words the same one.
  WordScanText("ba- ba.", PagePositions(), WordListRequest(ResultForm::Modified, false), {}, "", tables, targets);
  EXPECT_EQ(Listed(targets), (std::vector<Found>{{"BA", {4}}, {"BX", {0}}}));
}

TEST(WordListOccurrence, FilteredWordsStillBeginTheirSentence) {
  const RuleTables tables = WordListRules();
  cFilterList filters;
  AddFilterPatterns(filters, "C:C=^CH");
  const std::string text = "Le chat dort.";
  cTargetList targets;
  WordScanText(text, PagePositions(), WordListRequest(ResultForm::Upper, false), filters, "", tables, targets);
  const cStart& chat = OnlyOccurrence(targets, "CHAT");
  // "Le" is rejected by the filter but still opens the sentence at 0, and "dort", rejected too,
  // still ends it at 11. Bounds follow the words of the text, not those listed.
  EXPECT_EQ(chat.sentenceStart, 0);
  EXPECT_EQ(chat.sentenceEnd, IndexOf(text, "dort") + 3);
  EXPECT_EQ(targets.size(), 1u);
}

}  // namespace
}  // namespace varlo::test
