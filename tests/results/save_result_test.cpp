/*
 * Saves a small search result with SaveResult and checks the status and the bytes written. The
 * fixture holds what a save needs: an open document, a target list, a request, language tables and
 * the choice of sections. A test changes some of these members and then calls Save, which passes
 * them on as they stand at that moment. The output is the header, the target list and the
 * extracts, in that order, and a section that is switched off leaves nothing behind.
 */
#include "results/save_result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/mark.h"
#include "results/fake_documents.h"
#include "search/document_label.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

// A window that has searched its document for 100% in context "Phrase".
class SaveResultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    documents_.Show(
        {"\xB1"
         "Le chat a 100% raison.\n",
         {{0, MarkPage, 1, 0}}});
    auto string = std::make_unique<cArrow>();
    string->SetValue("100%");
    request_.strings.push_back(std::move(string));
    request_.context = Context::Sentence;
    request_.SetOrthography(Orthography::Upper);
    request_.resultForm = ResultForm::Upper;
    request_.showSymbols = true;
    // The offsets count bytes of the text above and include both ends: \xB1 is at 0, the L at 1,
    // "100%" runs from 11 to 14, and the last n is at 21. The full stop at 22 therefore stays out
    // of the extract.
    AddTarget(targets_, "", "100%",
              {{.page = 1, .wordStart = 11, .wordEnd = 14, .sentenceStart = 1, .sentenceEnd = 21}});
    // The kind of extract is derived from the context, so this has to come after the context is
    // set.
    sections_.extracts = ExtractKindForContext(request_.context);
  }

  WriteStatus Save(bool append, bool utf8 = false) {
    const ResultSource source{targets_, request_, "/textes/journal%.txt", corpus_, language_};
    return SaveResult({path_, append, utf8}, source, sections_, documents_);
  }

  // The block a save gives with the fixture unchanged. The target is on page 1 and its folio and
  // side are left unset, hence p0001 and f0000R.
  static constexpr const char* kBlock =
      "DOCUMENT: journal%.txt\r\n"
      "CONTEXTE: Phrase\r\n"
      "ORTHOGRAPHE: Majuscule, SEPARATEURS: avec\r\n"
      "FILTRE: sans\r\n"
      "CHAINES: 1 ou plus, ORDRE: non\r\n"
      "RESULTATS :Majuscule, SYMBOLES :oui\r\n"
      "\r\n"
      "100%, POSITION :Indiff\xE9rente, EXCLURE :non\r\n"
      "\r\n"
      "100%\t1\tp0001\tf0000R\r\n"
      "\r\n"
      "Le chat a 100% raison\tjournal%.txt\tp0001\tf0000R\r\n"
      "\r\n";

  TempFolder folder_;
  // Has to stay below folder_: members are initialized in the order they are declared, and this
  // one calls folder_.Path().
  std::filesystem::path path_ = folder_.Path() / "result.txt";
  FakeDocuments documents_;
  cTargetList targets_;
  SearchRequest request_;
  std::vector<std::string> corpus_;
  LanguageTables language_;
  ResultSections sections_;
};

TEST_F(SaveResultTest, ReplaceWritesTheHeaderTheListAndTheExtracts) {
  WriteFileBytes(path_, "an older result that is longer than the new one\r\n");
  ASSERT_EQ(Save(false), WriteStatus::Saved);
  EXPECT_EQ(ReadFileBytes(path_), kBlock);
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"result.txt"});
}

TEST_F(SaveResultTest, AppendAddsAWholeNewBlockAfterTheFirst) {
  ASSERT_EQ(Save(true), WriteStatus::Saved);
  ASSERT_EQ(Save(true), WriteStatus::Saved);
  EXPECT_EQ(ReadFileBytes(path_), std::string(kBlock) + kBlock);
}

TEST_F(SaveResultTest, WithNoSectionChosenAReplaceEmptiesTheFileAndAnAppendAddsNothing) {
  sections_ = {.header = false, .list = false, .extracts = ExtractKind::None};
  WriteFileBytes(path_, "kept\r\n");
  // With no bytes to write, an append must leave the file alone, while the replace below must
  // still empty it and not skip the save.
  ASSERT_EQ(Save(true), WriteStatus::Saved);
  EXPECT_EQ(ReadFileBytes(path_), "kept\r\n");
  ASSERT_EQ(Save(false), WriteStatus::Saved);
  EXPECT_TRUE(std::filesystem::exists(path_));
  EXPECT_EQ(ReadFileBytes(path_), "");
}

TEST_F(SaveResultTest, TheListAloneHoldsOneKeyPerLineAndAnEmptyLine) {
  sections_ = {.header = false, .list = true, .listReferences = false, .extracts = ExtractKind::None};
  ASSERT_EQ(Save(false), WriteStatus::Saved);
  EXPECT_EQ(ReadFileBytes(path_), "100%\r\n\r\n");
}

TEST_F(SaveResultTest, AFileThatCannotBeOpenedIsReportedBeforeAnyDocumentIsReopened) {
  targets_.Clear();
  // The target belongs to a corpus document, so its extract would need that document opened. The
  // empty list of calls below shows that the save gave up before reaching it.
  AddTarget(targets_, DocumentLabel("/corpus/a.txt"), "ROI", {{.sentenceStart = 0, .sentenceEnd = 2}});
  documents_.files["/corpus/a.txt"] = {"Roi.\n", {}};
  for (const bool append : {false, true}) {
    path_ = folder_.Path() / "no such folder" / "result.txt";
    EXPECT_EQ(Save(append), WriteStatus::CannotOpen);
  }
  EXPECT_TRUE(documents_.calls.empty());
  EXPECT_TRUE(documents_.IsOpen());
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{});
}

TEST_F(SaveResultTest, ConvertsToUtf8OnRequest) {
  targets_.Clear();
  // Each single byte \xC9 must come out as the two bytes \xC3\x89, while the T stays one byte.
  AddTarget(targets_, "", "\xC9T\xC9", {{}});
  sections_ = {.header = false, .list = true, .listReferences = false, .extracts = ExtractKind::None};
  ASSERT_EQ(Save(false, true), WriteStatus::Saved);
  EXPECT_EQ(ReadFileBytes(path_), "\xC3\x89T\xC3\x89\r\n\r\n");
}

TEST(ResultFileName, DropsTheBlanksAndControlBytesAroundTheName) {
  // Only the ends are trimmed, so the blank before the 1 stays. The byte \xE9 is negative where
  // char is signed, and must still not count as a control byte.
  EXPECT_EQ(ResultFileName(" \t r\xE9sultat 1.txt\r\n\x01"), "r\xE9sultat 1.txt");
  EXPECT_EQ(ResultFileName(" \t\x1F "), "");
}

}  // namespace
}  // namespace varlo
