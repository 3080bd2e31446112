/*
 * Checks the text that CollectExtracts and WriteExtracts build from a target list: which passages
 * are quoted, in what order, with what place after them and with which line ends. Two fixtures
 * cover the two kinds of result. WindowDocument has its document on show and targets that name no
 * other, so nothing may be opened; CorpusDocuments labels its targets with paths, and the writer
 * goes through the files of FakeDocuments one after another. The log in calls tells which were
 * opened.
 */
#include "results/extract_section.h"

#include <gtest/gtest.h>

#include <string>

#include "document/mark.h"
#include "results/fake_documents.h"
#include "search/document_label.h"
#include "search/search_request.h"

namespace varlo {
namespace {

// Three sentences of a window's document: the first before any folio, the
// second after a recto marker and holding a line break within its paragraph,
// the third after a verso marker and spread over two paragraphs.
class WindowDocument : public ::testing::Test {
 protected:
  // Must stay declared before a_, b_ and c_: members are initialised in declaration order, and
  // Index reads this text to set them.
  const std::string text_ =
      "\xB1"
      "Le chat dort.\n"
      "\xF2"
      "Le chien\rmange 50%.\n"
      "\xBE"
      "Le chat\nsort.\n";
  const int a_ = Index("Le chat dort");
  const int b_ = Index("Le chien");
  // The search goes on to "sort" because "Le chat" alone would find the first sentence, at 1,
  // instead of the third, at 37.
  const int c_ = Index("Le chat\nsort");

  void SetUp() override {
    // View positions: the marker of the recto stands after one line feed,
    // the verso's after three line breaks.
    documents_.Show({text_,
                     {{0, MarkPage, 1, 0},
                      {Index("\xF2") + 1, MarkFolio, 1, SideRecto},
                      {Index("\xBE") + 3, MarkFolio, 1, SideVerso}}});
  }

  // The first match counts; a part that is not in the text gives -1.
  int Index(std::string_view part) const { return static_cast<int>(text_.find(part)); }
  // The end is inclusive: "Le chat dort" has 12 characters, so from 1 it ends at 12.
  static int End(int first, std::string_view part) { return first + static_cast<int>(part.size()) - 1; }

  // Sentence and paragraph get the same bounds. The view position and length stay 0, as the
  // extracts are cut by text indices.
  Occurrence InSentence(int wordStart, std::string_view word, int sentenceStart, std::string_view sentence, int page,
                        int folio, int side) const {
    return {.page = page,
            .folio = folio,
            .side = side,
            .wordStart = wordStart,
            .wordEnd = End(wordStart, word),
            .sentenceStart = sentenceStart,
            .sentenceEnd = End(sentenceStart, sentence),
            .paragraphStart = sentenceStart,
            .paragraphEnd = End(sentenceStart, sentence)};
  }

  // LE in all three sentences, CHAT in the first and the third, DORT in the
  // first: the list in an order that is not the text's.
  void AddTargets() {
    AddTarget(targets_, "", "CHAT",
              {InSentence(c_ + 3, "chat", c_, "Le chat\nsort", 1, 1, 1),
               InSentence(a_ + 3, "chat", a_, "Le chat dort", 1, 0, 0)});
    AddTarget(
        targets_, "", "LE",
        {InSentence(a_, "Le", a_, "Le chat dort", 1, 0, 0), InSentence(b_, "Le", b_, "Le chien\rmange 50%", 1, 1, 0),
         InSentence(c_, "Le", c_, "Le chat\nsort", 1, 1, 1)});
    AddTarget(targets_, "", "DORT", {InSentence(a_ + 8, "dort", a_, "Le chat dort", 1, 0, 0)});
    ShowInOrder(targets_, {"CHAT", "LE", "DORT"});
  }

  std::string Write(ExtractKind kind, bool references) {
    StringSink out;
    WriteExtracts(CollectExtracts(targets_, kind), references, "/textes/journal.txt", documents_, out);
    return out.Bytes();
  }

  FakeDocuments documents_;
  cTargetList targets_;
};

// Six occurrences fall in three sentences, and the first sentence, hit by all three keys, must
// come out once. The CR and the LF inside sentences are both written as CR LF, and the percent
// sign passes through unchanged.
TEST_F(WindowDocument, GivesEachSentenceOnceInTextOrderWithItsPlace) {
  AddTargets();
  EXPECT_EQ(Write(ExtractKind::Sentences, true),
            "Le chat dort\tjournal.txt\tp0001\tf0000R\r\n\r\n"
            "Le chien\r\nmange 50%\tjournal.txt\tp0001\tf0001R\r\n\r\n"
            "Le chat\r\nsort\tjournal.txt\tp0001\tf0001V\r\n\r\n");
  EXPECT_TRUE(documents_.calls.empty()) << "a single-document result opens nothing";
  EXPECT_TRUE(documents_.IsOpen());
}

// The six words have different bounds, so none is dropped as a repeat. Leaving out the references
// also leaves out the blank line after an extract.
TEST_F(WindowDocument, WithoutReferencesEachExtractLineKeepsItsTab) {
  AddTargets();
  EXPECT_EQ(Write(ExtractKind::Words, false),
            "Le\t\r\n"
            "chat\t\r\n"
            "dort\t\r\n"
            "Le\t\r\n"
            "Le\t\r\n"
            "chat\t\r\n");
}

TEST_F(WindowDocument, AnUnknownEndRunsToTheEndOfTheTextAndBoundsStayInside) {
  const int size = static_cast<int>(text_.size());
  // An end of 0 lies before the start, 45, and counts as unknown: the extract takes in the final
  // line break, written as CR LF before the tab.
  AddTarget(targets_, "", "SORT", {{.wordStart = c_ + 8, .wordEnd = 0}});
  // The text has 51 characters, so an end of 91 is cut back to it; the next target starts at 56,
  // beyond the text, and gives an empty extract that still has its line.
  AddTarget(targets_, "", "FIN", {{.wordStart = c_ + 10, .wordEnd = size + 40}});
  AddTarget(targets_, "", "AU-DELA", {{.wordStart = size + 5, .wordEnd = size + 9}});
  EXPECT_EQ(Write(ExtractKind::Words, false),
            "sort.\r\n\t\r\n"
            "rt.\r\n\t\r\n"
            "\t\r\n");
}

// Two corpus documents whose names differ in case order from byte order,
// and a window with no document open, as a corpus search leaves it.
class CorpusDocuments : public ::testing::Test {
 protected:
  void SetUp() override {
    documents_.files["/corpus/B.txt"] = {
        "\xB1"
        "Un roi.\n"
        "\xB1"
        "Une reine, un roi.\n",
        {{0, MarkPage, 1, 0}, {10, MarkPage, 2, 0}}};
    documents_.files["/corpus/a.txt"] = {
        "Le roi%.\n"
        "\xF2"
        "La reine.\n",
        {{10, MarkFolio, 3, SideRecto}}};
  }

  std::string Write(bool references) {
    StringSink out;
    WriteExtracts(CollectExtracts(targets_, ExtractKind::Sentences), references, "", documents_, out);
    return out.Bytes();
  }

  // Page and folio stay 0, so the places in the expected output must come from the marks of the
  // opened document.
  static Occurrence Sentence(int first, int last) { return {.sentenceStart = first, .sentenceEnd = last}; }

  FakeDocuments documents_;
  cTargetList targets_;
};

// The targets alternate between the documents, yet each document is opened once. a.txt comes
// before B.txt, which byte order would reverse, and the sentence from 10 to 26, found for both
// keys, is written once.
TEST_F(CorpusDocuments, GroupsTheExtractsByDocumentAndOpensEachOnce) {
  const std::string b = DocumentLabel("/corpus/B.txt");
  const std::string a = DocumentLabel("/corpus/a.txt");
  AddTarget(targets_, b, "ROI", {Sentence(1, 6), Sentence(10, 26)});
  AddTarget(targets_, a, "ROI", {Sentence(0, 6)});
  AddTarget(targets_, b, "REINE", {Sentence(10, 26)});
  AddTarget(targets_, a, "REINE", {Sentence(10, 17)});
  ShowInOrder(targets_, {"ROI", "REINE"});
  EXPECT_EQ(Write(true),
            "Le roi%\ta.txt\tp0000\tf0000R\r\n\r\n"
            "La reine\ta.txt\tp0000\tf0003R\r\n\r\n"
            "Un roi\tB.txt\tp0001\tf0000R\r\n\r\n"
            "Une reine, un roi\tB.txt\tp0002\tf0000R\r\n\r\n");
  EXPECT_EQ(documents_.calls,
            (std::vector<std::string>{"close", "open /corpus/a.txt", "close", "open /corpus/B.txt", "close"}));
  EXPECT_FALSE(documents_.IsOpen()) << "a corpus result leaves the window with no document";
}

// The missing document loses both its extracts after a single attempt to open it, and the writer
// goes on to B.txt.
TEST_F(CorpusDocuments, LeavesOutTheExtractsOfADocumentThatCannotBeOpened) {
  AddTarget(targets_, DocumentLabel("/corpus/aa-gone.txt"), "ROI", {Sentence(0, 5), Sentence(7, 9)});
  AddTarget(targets_, DocumentLabel("/corpus/a.txt"), "ROI", {Sentence(0, 6)});
  AddTarget(targets_, DocumentLabel("/corpus/B.txt"), "ROI", {Sentence(1, 6)});
  EXPECT_EQ(Write(false),
            "Le roi%\t\r\n"
            "Un roi\t\r\n");
  EXPECT_EQ(documents_.calls,
            (std::vector<std::string>{"close", "open /corpus/a.txt", "close", "open /corpus/aa-gone.txt", "close",
                                      "open /corpus/B.txt", "close"}));
}

// The starts interleave, 1 and 14 in one file, 0 and 3 in the other. If the two names counted as
// equal, ordering by position would mix their extracts.
TEST_F(CorpusDocuments, KeepsTheExtractsOfNamesThatDifferOnlyInCaseApart) {
  documents_.files["/corpus/b.txt"] = {"Roi b.\n", {}};
  AddTarget(targets_, DocumentLabel("/corpus/B.txt"), "ROI", {Sentence(1, 6), Sentence(14, 18)});
  AddTarget(targets_, DocumentLabel("/corpus/b.txt"), "ROI", {Sentence(0, 4), Sentence(3, 4)});
  EXPECT_EQ(Write(false),
            "Un roi\t\r\n"
            "reine\t\r\n"
            "Roi b\t\r\n"
            " b\t\r\n");
  EXPECT_EQ(documents_.calls,
            (std::vector<std::string>{"close", "open /corpus/B.txt", "close", "open /corpus/b.txt", "close"}));
}

// A word context gives None although ExtractKind has Words, so that kind has to be asked for by
// other means.
TEST(ExtractKindForContext, QuotesTheSentenceOrParagraphOfThoseContextsOnly) {
  EXPECT_EQ(ExtractKindForContext(Context::Text), ExtractKind::None);
  EXPECT_EQ(ExtractKindForContext(Context::Word), ExtractKind::None);
  EXPECT_EQ(ExtractKindForContext(Context::Sentence), ExtractKind::Sentences);
  EXPECT_EQ(ExtractKindForContext(Context::Paragraph), ExtractKind::Paragraphs);
}

}  // namespace
}  // namespace varlo
