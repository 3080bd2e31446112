/*
 * Checks the bytes that WriteExport produces as TSV, CSV, KWIC and JSON, and how SaveExport puts
 * them in a file. The fixture shows a small document in FakeDocuments and fills a target list with
 * occurrences whose text indices are written out by hand; Export then runs the writer into memory
 * and the tests compare the whole result. Targets that carry a DocumentLabel make the writer close
 * and open documents, which FakeDocuments logs in calls, so the order of those steps can be
 * checked too. Tests that need other targets clear the list first, since SetUp has filled it.
 */
#include "results/export_formats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/mark.h"
#include "results/export_rows.h"
#include "results/fake_documents.h"
#include "search/document_label.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

// Stands as the document of the targets that carry no DocumentLabel; labelled ones are exported
// under their own path.
constexpr char kPath[] = "/textes/roi.txt";

// Page 1, folio 1 recto: a sentence that runs over a line break; then
// folio 1 verso: one that holds a tab. Text indices: "Le" 2, "\"roi\"," 5,
// the line break 19, "r\xE9gne" 20, "Un" 28, "roi" 31 and 45; view
// positions are one more past the first line break, two past the second.
constexpr char kText[] = "\xB1\xF2Le \"roi\", dit-on,\nr\xE9gne.\n\xBEUn roi\tpasse, un roi rit.\n";

// A search with the symbols shown: "\"ROI\"," keeps its quote and comma.
class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Marks take view positions, so the verso marker at text index 27 is given as 29: the line
    // breaks at 19 and 26 come before it.
    documents_.Show({kText, {{0, MarkPage, 1, 0}, {1, MarkFolio, 1, SideRecto}, {29, MarkFolio, 1, SideVerso}}});
    // Ends are inclusive and leave out the closing full stop: 24 is the last letter of the first
    // sentence, whose stop is at 25, and 51 that of the second. This is why the expected extracts
    // have no full stop.
    const Occurrence firstParagraph{.page = 1,
                                    .folio = 1,
                                    .side = SideRecto,
                                    .sentenceStart = 2,
                                    .sentenceEnd = 24,
                                    .paragraphStart = 2,
                                    .paragraphEnd = 24};
    const Occurrence secondParagraph{.page = 1,
                                     .folio = 1,
                                     .side = SideVerso,
                                     .sentenceStart = 28,
                                     .sentenceEnd = 51,
                                     .paragraphStart = 28,
                                     .paragraphEnd = 51};
    // The word's end is inclusive here, while the exports give one past it: 5 to 10 is written as
    // 5 and 11. The last argument is the view position, which the exports do not print: ROI at
    // view position 33 has start 31 in the rows.
    AddTarget(targets_, "", "\"ROI\",", {At(firstParagraph, 5, 10, 5)});
    AddTarget(targets_, "", "ROI", {At(secondParagraph, 31, 33, 33), At(secondParagraph, 45, 47, 47)});
    AddTarget(targets_, "", "R\xC9GNE", {At(firstParagraph, 20, 24, 21)});
    // The expected rows follow this order, and ranges count along it: 0 is the key with its quotes
    // and comma, 1 is ROI, 2 the accented word.
    ShowInOrder(targets_, {"\"ROI\",", "ROI", "R\xC9GNE"});
  }

  // `place` with the word of text indices [first, last] found at view
  // position `start`.
  static Occurrence At(Occurrence place, int first, int last, int start) {
    // `place` is a copy, so one paragraph can serve several occurrences.
    place.wordStart = first;
    place.wordEnd = last;
    place.start = start;
    // Both ends belong to the word: 31 to 33 gives 3.
    place.length = last - first + 1;
    return place;
  }

  // Works on the fixture's current targets and documents. The log in calls is not reset between
  // exports, so a test that compares it must count the steps of all its exports so far.
  std::string Export(const ExportChoices& choices) {
    StringSink out;
    WriteExport(targets_, kPath, choices, documents_, out);
    return out.Bytes();
  }

  FakeDocuments documents_;
  cTargetList targets_;
};

// One export and its whole expected output; `name` is printed on failure, as the loop would not
// otherwise tell which case it was.
struct FormatCase {
  const char* name;
  ExportChoices choices;
  const char* out;
};

// The same four occurrences go through each case. TSV has no quoting here, so the line break at 19
// and the tab at 34 become blanks; CSV keeps both inside quoted fields, the break as a bare LF
// although rows end in CR LF. The count is the target's total, so both rows of ROI say 2.
TEST_F(ExportTest, EachFormatWritesOneEntryPerOccurrenceInUtf8) {
  // In the KWIC case of width 8 a line is the left context padded to 8, the match padded to 6, the
  // length of the longest one, and the right context padded to 8, with two blanks after each.
  // Before index 45 the 8 characters are "sse, un ", and after the match only " rit" is left, as
  // the paragraph ends at 51. The accented match has 5 characters but 6 bytes in UTF-8; padding by
  // bytes would shift the columns after it.
  const FormatCase cases[] = {
      {"tsv: line breaks and tabs in a field become blanks",
       {.format = ExportFormat::Tsv, .extracts = ExtractKind::Sentences},
       "key\tcount\tdocument\tpage\tfolio\tstart\tend\textract\n"
       "\"ROI\",\t1\t/textes/roi.txt\t1\t1R\t5\t11\tLe \"roi\", dit-on, r\xC3\xA9gne\n"
       "ROI\t2\t/textes/roi.txt\t1\t1V\t31\t34\tUn roi passe, un roi rit\n"
       "ROI\t2\t/textes/roi.txt\t1\t1V\t45\t48\tUn roi passe, un roi rit\n"
       "R\xC3\x89GNE\t1\t/textes/roi.txt\t1\t1R\t20\t25\tLe \"roi\", dit-on, r\xC3\xA9gne\n"},
      {"tsv without extracts",
       {.format = ExportFormat::Tsv},
       "key\tcount\tdocument\tpage\tfolio\tstart\tend\textract\n"
       "\"ROI\",\t1\t/textes/roi.txt\t1\t1R\t5\t11\t\n"
       "ROI\t2\t/textes/roi.txt\t1\t1V\t31\t34\t\n"
       "ROI\t2\t/textes/roi.txt\t1\t1V\t45\t48\t\n"
       "R\xC3\x89GNE\t1\t/textes/roi.txt\t1\t1R\t20\t25\t\n"},
      {"csv: quotes doubled, fields with a quote, comma or line break quoted, CR LF",
       {.format = ExportFormat::Csv, .extracts = ExtractKind::Sentences},
       "key,count,document,page,folio,start,end,extract\r\n"
       "\"\"\"ROI\"\",\",1,/textes/roi.txt,1,1R,5,11,\"Le \"\"roi\"\", dit-on,\nr\xC3\xA9gne\"\r\n"
       "ROI,2,/textes/roi.txt,1,1V,31,34,\"Un roi\tpasse, un roi rit\"\r\n"
       "ROI,2,/textes/roi.txt,1,1V,45,48,\"Un roi\tpasse, un roi rit\"\r\n"
       "R\xC3\x89GNE,1,/textes/roi.txt,1,1R,20,25,\"Le \"\"roi\"\", dit-on,\nr\xC3\xA9gne\"\r\n"},
      {"csv of words: a field with none of them stays bare",
       {.format = ExportFormat::Csv, .extracts = ExtractKind::Words},
       "key,count,document,page,folio,start,end,extract\r\n"
       "\"\"\"ROI\"\",\",1,/textes/roi.txt,1,1R,5,11,\"\"\"roi\"\",\"\r\n"
       "ROI,2,/textes/roi.txt,1,1V,31,34,roi\r\n"
       "ROI,2,/textes/roi.txt,1,1V,45,48,roi\r\n"
       "R\xC3\x89GNE,1,/textes/roi.txt,1,1R,20,25,r\xC3\xA9gne\r\n"},
      {"kwic: aligned on the match, the contexts cut at the paragraph's ends, counted in characters",
       {.format = ExportFormat::Kwic, .extracts = ExtractKind::Sentences, .width = 8},
       "     Le   \"roi\",   dit-on,  /textes/roi.txt  p1  f1R\n"
       "     Un   roi      passe,   /textes/roi.txt  p1  f1V\n"
       "sse, un   roi      rit      /textes/roi.txt  p1  f1V\n"
       "dit-on,   r\xC3\xA9gne             /textes/roi.txt  p1  f1R\n"},
      {"kwic with no context",
       {.format = ExportFormat::Kwic, .width = 0},
       "  \"roi\",    /textes/roi.txt  p1  f1R\n"
       "  roi       /textes/roi.txt  p1  f1V\n"
       "  roi       /textes/roi.txt  p1  f1V\n"
       "  r\xC3\xA9gne     /textes/roi.txt  p1  f1R\n"},
      {"json: the occurrences under their target, the texts escaped",
       {.format = ExportFormat::Json, .extracts = ExtractKind::Sentences},
       "{\"targets\": [\n"
       "{\"key\": \"\\\"ROI\\\",\", \"count\": 1, \"document\": \"/textes/roi.txt\", \"occurrences\": [\n"
       "  {\"page\": 1, \"folio\": \"1R\", \"start\": 5, \"end\": 11, "
       "\"extract\": \"Le \\\"roi\\\", dit-on,\\nr\xC3\xA9gne\"}]},\n"
       "{\"key\": \"ROI\", \"count\": 2, \"document\": \"/textes/roi.txt\", \"occurrences\": [\n"
       "  {\"page\": 1, \"folio\": \"1V\", \"start\": 31, \"end\": 34, \"extract\": \"Un roi\\tpasse, un roi rit\"},\n"
       "  {\"page\": 1, \"folio\": \"1V\", \"start\": 45, \"end\": 48, \"extract\": \"Un roi\\tpasse, un roi "
       "rit\"}]},\n"
       "{\"key\": \"R\xC3\x89GNE\", \"count\": 1, \"document\": \"/textes/roi.txt\", \"occurrences\": [\n"
       "  {\"page\": 1, \"folio\": \"1R\", \"start\": 20, \"end\": 25, "
       "\"extract\": \"Le \\\"roi\\\", dit-on,\\nr\xC3\xA9gne\"}]}\n"
       "]}\n"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(Export(c.choices), c.out) << c.name;
  // These targets belong to the document already on show, so the writer must neither close nor
  // open anything, whatever the format.
  EXPECT_TRUE(documents_.calls.empty());
}

// TSV and CSV keep their header row and JSON stays a complete object with an empty array, so a
// reader can still parse them; KWIC has no header and gives no bytes.
TEST_F(ExportTest, AnEmptyListGivesTheHeaderAloneOrNothing) {
  targets_.Clear();
  const FormatCase cases[] = {
      {"tsv", {.format = ExportFormat::Tsv}, "key\tcount\tdocument\tpage\tfolio\tstart\tend\textract\n"},
      {"csv", {.format = ExportFormat::Csv}, "key,count,document,page,folio,start,end,extract\r\n"},
      {"kwic", {.format = ExportFormat::Kwic}, ""},
      {"json", {.format = ExportFormat::Json}, "{\"targets\": []}\n"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(Export(c.choices), c.out) << c.name;
}

TEST_F(ExportTest, ARangeWritesThoseTargetsAloneAndStopsAtTheLast) {
  // A range holds the first and last positions in the shown order, counted from 0 and both
  // included, so {1, 1} is ROI alone, with both its occurrences.
  const ExportChoices second{.format = ExportFormat::Tsv, .only = TargetRange{1, 1}};
  EXPECT_EQ(Export(second),
            "key\tcount\tdocument\tpage\tfolio\tstart\tend\textract\n"
            "ROI\t2\t/textes/roi.txt\t1\t1V\t31\t34\t\n"
            "ROI\t2\t/textes/roi.txt\t1\t1V\t45\t48\t\n");
  // Of positions 2 to 9 only 2 exists. The target must be closed without a trailing comma, and
  // without extracts the field stays, but empty.
  const ExportChoices pastTheEnd{.format = ExportFormat::Json, .only = TargetRange{2, 9}};
  EXPECT_EQ(Export(pastTheEnd),
            "{\"targets\": [\n"
            "{\"key\": \"R\xC3\x89GNE\", \"count\": 1, \"document\": \"/textes/roi.txt\", \"occurrences\": [\n"
            "  {\"page\": 1, \"folio\": \"1R\", \"start\": 20, \"end\": 25, \"extract\": \"\"}]}\n"
            "]}\n");
  // The positions end at 2, so a range that starts at 3 selects nothing.
  EXPECT_EQ(Export({.format = ExportFormat::Kwic, .only = TargetRange{3, 5}}), "");
}

// The first occurrence contradicts the document's own marks, which put index 31 on page 1, folio 1
// verso. An export that looked the place up again would print p1 and f1V instead of p12 and f7V.
TEST_F(ExportTest, FolioNumbersAndSidesAreTheOnesTheSearchRecorded) {
  targets_.Clear();
  const Occurrence paragraph{.paragraphStart = 28, .paragraphEnd = 51};
  Occurrence twelveVerso = paragraph;
  twelveVerso.page = 12;
  twelveVerso.folio = 7;
  twelveVerso.side = SideVerso;
  // Folio and side keep their default 0, which is printed as f0R.
  Occurrence beforeAnyFolio = paragraph;
  beforeAnyFolio.page = 3;
  AddTarget(targets_, "", "ROI", {At(twelveVerso, 31, 33, 33), At(beforeAnyFolio, 45, 47, 47)});
  // KWIC cuts its contexts at the paragraph bounds, so it needs neither an ExtractKind nor the
  // sentence bounds, which are 0 here.
  EXPECT_EQ(Export({.format = ExportFormat::Kwic, .width = 3}),
            "Un   roi   pa  /textes/roi.txt  p12  f7V\n"
            "un   roi   ri  /textes/roi.txt  p3  f0R\n");
}

// The recorded word starts at 31, but the document opened now has only 8 characters. The bounds
// are brought back to the end of the text, so start and end both come out as 8 and the match,
// contexts and extract are empty; the occurrence still gets its line.
TEST_F(ExportTest, ADocumentChangedSinceTheSearchGivesWhatIsLeftOfItsOccurrences) {
  targets_.Clear();
  AddTarget(
      targets_, DocumentLabel("/corpus/a.txt"), "ROI",
      {At({.page = 1, .sentenceStart = 28, .sentenceEnd = 51, .paragraphStart = 28, .paragraphEnd = 51}, 31, 33, 33)});
  documents_.files["/corpus/a.txt"] = {"Le roi.\n", {}};
  EXPECT_EQ(Export({.format = ExportFormat::Kwic, .extracts = ExtractKind::Sentences, .width = 4}),
            "              /corpus/a.txt  p1  f0R\n");
  EXPECT_EQ(Export({.format = ExportFormat::Tsv, .extracts = ExtractKind::Sentences}),
            "key\tcount\tdocument\tpage\tfolio\tstart\tend\textract\n"
            "ROI\t1\t/corpus/a.txt\t1\t0R\t8\t8\t\n");
}

// The shown order is ROI in a.txt, absent.txt and b.txt, then REINE in b.txt. The last two are
// neighbours in the same document, so they share one opening.
TEST_F(ExportTest, CorpusTargetsNameTheirDocumentsEachOpenedOnceAndAMissingOneIsLeftOut) {
  targets_.Clear();
  const Occurrence word{.page = 1, .paragraphStart = 0, .paragraphEnd = 5};
  AddTarget(targets_, DocumentLabel("/corpus/b.txt"), "ROI", {At(word, 0, 2, 0)});
  AddTarget(targets_, DocumentLabel("/corpus/absent.txt"), "ROI", {At(word, 0, 2, 0)});
  // The word is at text index 3, after one line break, hence view position 4.
  AddTarget(targets_, DocumentLabel("/corpus/a.txt"), "ROI", {At(word, 3, 5, 4)});
  AddTarget(targets_, DocumentLabel("/corpus/b.txt"), "REINE", {At(word, 5, 9, 5)});
  ShowInOrder(targets_, {"ROI", "REINE"});
  documents_.files["/corpus/a.txt"] = {"Un\nroi.", {}};
  documents_.files["/corpus/b.txt"] = {"Roi, reine.", {}};

  const std::string table = Export({.format = ExportFormat::Tsv, .extracts = ExtractKind::Words});
  // The targets keep the order shown; the label orders those of one key.
  EXPECT_EQ(table,
            "key\tcount\tdocument\tpage\tfolio\tstart\tend\textract\n"
            "ROI\t1\t/corpus/a.txt\t1\t0R\t3\t6\troi\n"
            "ROI\t1\t/corpus/b.txt\t1\t0R\t0\t3\tRoi\n"
            "REINE\t1\t/corpus/b.txt\t1\t0R\t5\t10\treine\n");
  // The first close puts away the document that SetUp showed. The failed opening does not stop the
  // export, and the last close leaves the window with no document.
  EXPECT_EQ(documents_.calls,
            (std::vector<std::string>{"close", "open /corpus/a.txt", "close", "open /corpus/absent.txt", "close",
                                      "open /corpus/b.txt", "close"}));
  EXPECT_FALSE(documents_.IsOpen());
}

TEST_F(ExportTest, SaveExportReplacesTheFileAndTellsAFileThatCannotBeOpenedBeforeReopeningAny) {
  TempFolder folder;
  const std::filesystem::path path = folder.Path() / "roi.csv";
  WriteFileBytes(path, "an older table, longer than the new one, that must go entirely\r\n");
  const ExportChoices words{.format = ExportFormat::Csv, .extracts = ExtractKind::Words};
  ASSERT_EQ(SaveExport(path, WriteMode::Replace, targets_, kPath, words, documents_), WriteStatus::Saved);
  // The file must hold the writer's bytes exactly, with line ends untouched and nothing left of
  // the older table.
  EXPECT_EQ(ReadFileBytes(path), Export(words));
  // No temporary file may stay beside the saved one.
  EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"roi.csv"});

  targets_.Clear();
  // A labelled target is needed here: writing it would close the document on show, which the
  // checks after the loop would notice.
  AddTarget(targets_, DocumentLabel("/corpus/a.txt"), "ROI", {{}});
  // The parent folder does not exist, so the file can be created in neither mode.
  for (const WriteMode mode : {WriteMode::Replace, WriteMode::Append}) {
    EXPECT_EQ(SaveExport(folder.Path() / "no such folder" / "roi.csv", mode, targets_, kPath, words, documents_),
              WriteStatus::CannotOpen);
  }
  // The file has to be opened before the writer starts; in the other order, a failed save would
  // still cost the window its document.
  EXPECT_TRUE(documents_.calls.empty());
  EXPECT_TRUE(documents_.IsOpen());
}

}  // namespace
}  // namespace varlo
