// What an occurrence records besides its start: its length, its context,
// the bounds of its word, sentence and paragraph, and its page and folio.
#include <gtest/gtest.h>

#include <algorithm>

#include "orthography/filters.h"
#include "scan_helpers.h"
#include "search/document_label.h"

namespace varlo::test {
namespace {

// The view position of text index k: line breaks count 2.
int ViewOf(const std::string& text, std::size_t k) {
  return static_cast<int>(k + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(k), '\n'));
}

// The pieces asked for below must occur in the text: a failed find would come out as -1.
int IndexOf(const std::string& text, const char* piece, std::size_t from = 0) {
  return static_cast<int>(text.find(piece, from));
}

// For scans made without a label. The occurrence is returned by value, and the references the
// tests bind to it keep that copy alive.
cStart OnlyOccurrence(const cTargetList& targets, std::string_view key) {
  const cTarget* target = targets.Find("", key);
  EXPECT_NE(target, nullptr) << key;
  EXPECT_EQ(target->Count(), 1) << key;
  return target->starts[0];
}

TEST(OccurrenceFields, SentenceContextAndBounds) {
  const RuleTables tables = TestRules();
  const std::string text = "Un chat.\nLe gros chien dort, le chat mange.\nFin.\n";
  Options options;
  options.context = Context::Sentence;
  // Under Sentence a string may run over the space, so GROSCHIEN matches "gros chien", and the
  // length 10 below counts that space.
  SearchRequest request = MakeRequest({{"GROSCHIEN"}}, options);
  cTargetList targets;
  Scan(tables, request, text, targets);

  const cStart& o = OnlyOccurrence(targets, "GROS CHIEN");
  const int gros = IndexOf(text, "gros");
  const int le = IndexOf(text, "Le");
  const int dot = IndexOf(text, ".", static_cast<std::size_t>(le));
  EXPECT_EQ(o.start, ViewOf(text, gros));
  EXPECT_EQ(o.length, 10);
  // The line feed after the first sentence counts twice in contextStart and once in contextIndex:
  // 10 and 9.
  EXPECT_EQ(o.contextStart, ViewOf(text, le));
  EXPECT_EQ(o.contextIndex, le);
  EXPECT_EQ(o.contextSize, dot - le + 1);
  EXPECT_EQ(o.contextLength, ViewOf(text, dot) - ViewOf(text, le) + 1);
  EXPECT_EQ(o.paragraphStart, le);
  EXPECT_EQ(o.sentenceStart, le);
  EXPECT_EQ(o.wordStart, gros);
  EXPECT_EQ(o.wordEnd, IndexOf(text, "chien") + 4);
  // The ends name the last compared byte, so the full stop is outside them although the context
  // includes it.
  EXPECT_EQ(o.sentenceEnd, dot - 1);
  EXPECT_EQ(o.paragraphEnd, dot - 1);
}

TEST(OccurrenceFields, WordContextAndEndsFilledLater) {
  const RuleTables tables = TestRules();
  const std::string text = "Le chat dort. Il mange\nFin.";
  Options options;
  options.context = Context::Word;
  SearchRequest request = MakeRequest({{"HA"}}, options);
  cTargetList targets;
  Scan(tables, request, text, targets);

  const cStart& o = OnlyOccurrence(targets, "CHAT");
  const int chat = IndexOf(text, "chat");
  // HA begins one byte into the word: start and length describe the match, while the context
  // describes the word.
  EXPECT_EQ(o.start, chat + 1);
  EXPECT_EQ(o.length, 2);
  EXPECT_EQ(o.contextStart, chat);
  EXPECT_EQ(o.contextIndex, chat);
  EXPECT_EQ(o.contextSize, 5);  // the word and the space that closed it
  EXPECT_EQ(o.contextLength, 5);
  EXPECT_EQ(o.wordEnd, chat + 3);
  // Recorded at the space; the sentence and the paragraph end later.
  EXPECT_EQ(o.sentenceEnd, IndexOf(text, "dort") + 3);
  // The full stop closed the sentence but not the paragraph, which runs on to the line feed after
  // "mange".
  EXPECT_EQ(o.paragraphEnd, IndexOf(text, "mange") + 4);
}

TEST(OccurrenceFields, TextContextHasNoContext) {
  const RuleTables tables = TestRules();
  const std::string text = "\n\nle chat.\n";
  SearchRequest request = MakeRequest({{"CHAT"}}, Options());
  cTargetList targets;
  Scan(tables, request, text, targets);

  const cStart& o = OnlyOccurrence(targets, "CHAT");
  EXPECT_EQ(o.start, ViewOf(text, 5));  // two line feeds before count 2 each
  EXPECT_EQ(o.contextStart, -1);
  EXPECT_EQ(o.contextLength, 0);
  EXPECT_EQ(o.contextIndex, 0);
  EXPECT_EQ(o.contextSize, 0);
  // An index into the text, so the two line feeds before it count once each, unlike in `start`.
  EXPECT_EQ(o.paragraphStart, 2);
}

TEST(OccurrenceFields, LengthCountsLineBreaksInsideTheMatch) {
  RuleTables tables = TestRules();
  // The carriage return must be a compared byte to lie inside a match, hence a copy of the tables
  // that can be changed.
  tables.charClass['\r'] = Letter;  // compared as written
  const std::string text = "a\rb.";
  Options options;
  options.orthography = Orthography::Identical;
  SearchRequest request = MakeRequest({{"a\rb"}}, options);
  cTargetList targets;
  Scan(tables, request, text, targets);
  ASSERT_EQ(targets.size(), 1u);
  // The letters count 1 each and the carriage return 2, which makes 4; span counts the three
  // bytes.
  EXPECT_EQ(targets[0].starts[0].length, 4);
  EXPECT_EQ(targets[0].span, 3);
}

TEST(OccurrenceFields, PageAndFolioWhereTheMatchBegins) {
  const RuleTables tables = TestRules();
  const std::string text = "un chat. deux chats. trois chats.";
  cMarkList marks;
  // "chat" at 3 stands before this folio mark, so its folio is 0; the first "chats" at 14 comes
  // after it and gets folio 1, verso.
  marks.push_back({0, MarkPage, 1, 0, nullptr});
  marks.push_back({9, MarkFolio, 1, SideVerso, nullptr});
  marks.push_back({14, MarkGlyph, 1, SideNone, nullptr});
  marks.push_back({21, MarkPage, 2, 0, nullptr});
  // The second "chats" begins at 27, exactly where page 3 is marked, and is still given page 2.
  marks.push_back({27, MarkPage, 3, 0, nullptr});
  const PagePositions pages(marks);
  SearchRequest request = MakeRequest({{"CHAT"}}, Options());
  cTargetList targets;
  Scan(tables, request, text, targets, "", pages);

  const cTarget* chats = targets.Find("", "CHATS");
  ASSERT_NE(chats, nullptr);
  ASSERT_EQ(chats->Count(), 2);
  // A mark at the match's own start does not count yet.
  EXPECT_EQ(chats->starts[0].page, 1);
  EXPECT_EQ(chats->starts[0].folio, 1);
  EXPECT_EQ(chats->starts[0].side, SideVerso);
  EXPECT_EQ(chats->starts[1].page, 2);
  const cStart& first = OnlyOccurrence(targets, "CHAT");
  EXPECT_EQ(first.page, 1);
  EXPECT_EQ(first.folio, 0);
}

TEST(OccurrenceFields, FiltersTestTheWordWhereTheMatchBegins) {
  const RuleTables tables = TestRules();
  SearchRequest request = MakeRequest({{"A"}}, Options());
  // The pattern keeps words beginning with CH: the a of "table" at 6 matches the string, but its
  // word fails the filter.
  AddFilterPatterns(request.filters, "C:Ch=^CH");
  cTargetList targets;
  Scan(tables, request, "chat table cheval.", targets);
  EXPECT_EQ(Listed(targets), (std::vector<Found>{{"CHAT", {2}}, {"CHEVAL", {15}}}));
}

TEST(OccurrenceFields, TheFirstStringToMatchGivesTheTargetItsIndex) {
  const RuleTables tables = TestRules();
  // Both strings fall in the word "parler" and so into one target. PA is complete at byte 1 and
  // RLE at byte 4, so the index is 1 though RLE is first in the list.
  SearchRequest request = MakeRequest({{"RLE"}, {"PA"}}, Options());
  cTargetList targets;
  Scan(tables, request, "parler.", targets);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0].stringIndex, 1);  // PA completes first
  EXPECT_EQ(targets[0].span, 6);
  EXPECT_EQ(targets[0].Count(), 2);
}

// Ends are filled only into the occurrences of the document being scanned:
// a document that stops before its sentence ends keeps that end unknown.
TEST(OccurrenceFields, EndsStayWithinTheirDocument) {
  const RuleTables tables = TestRules();
  SearchRequest request = MakeRequest({{"CHAT"}}, Options());
  cTargetList targets;
  // The space closes the word and the occurrence is recorded, but no separator ends the sentence,
  // so its ends stay 0 even after the next document closes a sentence of its own.
  Scan(tables, request, "le chat dort", targets, "a.txt | /d/");
  // Here the sentence ends with the t at 6 and the paragraph with the n at 11.
  Scan(tables, request, "un chat. fin.\n", targets, "b.txt | /d/");

  const cTarget* first = targets.Find("a.txt | /d/", "CHAT");
  const cTarget* second = targets.Find("b.txt | /d/", "CHAT");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->starts[0].sentenceEnd, 0);
  EXPECT_EQ(first->starts[0].paragraphEnd, 0);
  EXPECT_EQ(second->starts[0].sentenceEnd, 6);
  EXPECT_EQ(second->starts[0].paragraphEnd, 11);
  EXPECT_EQ(first->label, "a.txt | /d/");
}

TEST(OccurrenceFields, TheSameDocumentScannedTwiceAddsNoOccurrence) {
  const RuleTables tables = TestRules();
  SearchRequest request = MakeRequest({{"CHAT"}}, Options());
  cTargetList targets;
  Scan(tables, request, "chat chat.", targets, "a.txt | /d/");
  // Label, key and the starts 0 and 5 are the same as before, so the count stays 2 instead of
  // becoming 4.
  Scan(tables, request, "chat chat.", targets, "a.txt | /d/");
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0].Count(), 2);
}

TEST(OccurrenceFields, CorpusTargetsAreInLabelThenKeyOrder) {
  const RuleTables tables = TestRules();
  SearchRequest request = MakeRequest({{"A"}}, Options());
  cTargetList targets;
  // b.txt is scanned first, so the expected order cannot come from the order of scanning.
  Scan(tables, request, "va la.", targets, "b.txt | /d/");
  Scan(tables, request, "ma la.", targets, "a.txt | /d/");
  std::vector<std::string> shown;
  for (std::size_t t = 0; t < targets.size(); ++t) {
    shown.push_back(std::string(LabelFileName(targets[t].label)) + " " + targets[t].key);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"a.txt LA", "a.txt MA", "b.txt LA", "b.txt VA"}));
}

}  // namespace
}  // namespace varlo::test
