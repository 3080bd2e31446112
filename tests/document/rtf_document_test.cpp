/*
 * Checks a document from loading to display. Files, a pipe and in-memory strings go in, and the
 * resulting text, marks, lines and notes are compared, the larger files against ReadDocument on
 * the same bytes. Where the pane matters, a RecordingTextPane is hung on the document and its list
 * of calls is checked, often with the busy flag at each call. Positions are view positions, in
 * which a paragraph break or \line takes two places.
 */
#include "document/rtf_document.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "document/document_summary.h"
#include "document/recording_text_pane.h"
#include "document/rtf_reader.h"

namespace varlo {
namespace {

using test::DescribeLines;
using test::DescribeMarks;
using test::RecordingTextPane;
using Calls = std::vector<std::string>;

void AddMark(cRtf& doc, int pos, int kind, int number, int side) {
  doc.marks.push_back({pos, kind, number, side, nullptr});
}

// A file in the temporary directory that lives as long as the object. The random number keeps
// apart runs that use the same name at once; the given name comes last, so its extension still
// ends the path.
class TempFile {
 public:
  explicit TempFile(const std::string& name, const std::string& bytes)
      : path_(std::filesystem::temp_directory_path() /
              ("varlo_doc_" + std::to_string(std::random_device()()) + "_" + name)) {
    // The unnamed stream closes at the end of the statement, so the bytes are written out before a
    // test opens the file.
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~TempFile() { std::filesystem::remove(path_); }
  [[nodiscard]] std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// At 100 the marker of page 2 is still ahead; at 101 it has been passed. GoToMark's caret, one
// past a mark, therefore reports that mark.
TEST(PositionInfo, CountsTheMarkBeforeThePositionNotTheOneAtIt) {
  cRtf doc;
  AddMark(doc, 0, MarkPage, 1, 0);
  AddMark(doc, 100, MarkPage, 2, 0);
  EXPECT_EQ(doc.PositionInfo(0).page, 0);
  EXPECT_EQ(doc.PositionInfo(100).page, 1);
  EXPECT_EQ(doc.PositionInfo(101).page, 2);
}

TEST(PositionInfo, GivesPageFolioSideGlyphAndPicture) {
  cRtf doc;
  // The literal is in pieces because a C++ hex escape swallows the hex digits after it: \xB1a
  // would be one escape. The letters lie at 1, 3, 5, 7 and 9 with the markers between them; the
  // picture group takes no position and hangs on the glyph mark at 4.
  ReadDocument(doc,
               "\xB1"
               "a\xF2"
               "b\xAD{\\pict\\wmetafile8 00}c\xBE"
               "d\xB1"
               "e",
               MarkerChars{});
  ASSERT_EQ(DescribeMarks(doc), "p1@0 f1r@2 g1@4# f1v@6 p2@8");
  struct Case {
    int pos;
    int page, folio, side, glyph;
    bool picture;
  };
  // Positions 1 to 9 each stand just past a marker. The second page marker changes the page alone:
  // at 9, folio 1, its verso and glyph 1 are as they were at 7. A position far past the end keeps
  // the last state.
  for (const Case& c :
       {Case{0, 0, 0, 0, 0, false}, Case{1, 1, 0, 0, 0, false}, Case{3, 1, 1, 0, 0, false}, Case{5, 1, 1, 0, 1, true},
        Case{7, 1, 1, 1, 1, true}, Case{9, 2, 1, 1, 1, true}, Case{1000, 2, 1, 1, 1, true}}) {
    const MarkPosition at = doc.PositionInfo(c.pos);
    EXPECT_EQ(at.page, c.page) << "at " << c.pos;
    EXPECT_EQ(at.folio, c.folio) << "at " << c.pos;
    EXPECT_EQ(at.side, c.side) << "at " << c.pos;
    EXPECT_EQ(at.glyph, c.glyph) << "at " << c.pos;
    EXPECT_EQ(at.picture, c.picture ? doc.marks[2].picture : nullptr) << "at " << c.pos;
  }
}

TEST(PositionInfo, CursorAgreesWithPositionInfoOverAForwardScan) {
  cRtf doc;
  ReadDocument(doc, "a\xF2\xF2\n\xB1\xBE\xAD\xAD=x\xB1\n\n\xBEy", MarkerChars{});
  // One cursor serves the whole scan and must carry its counts from step to step, while
  // PositionInfo answers each position by itself. The scan begins before the first mark and runs
  // on past the end of the text.
  MarkCursor cursor(doc.marks);
  for (int p = -1; p < 40; ++p) {
    const MarkPosition a = cursor.At(p);
    const MarkPosition b = doc.PositionInfo(p);
    EXPECT_EQ(std::tie(a.page, a.folio, a.side, a.glyph, a.picture),
              std::tie(b.page, b.folio, b.side, b.glyph, b.picture))
        << "at " << p;
  }
}

// The folio keys fit twice the folio number plus 1 for a verso: 1r is 2 and 1v is 3. Key 3 passes
// the recto at 10 and stops at the verso at 50, so the caret goes to 51. Key 4 would be 2r, which
// no mark reaches, and the pane gets no call. Key 0 is met by the first folio mark. A glyph search
// pays no heed to the page, here 9.
TEST(GoToMark, PutsTheCaretJustAfterTheFirstMarkReachingTheWantedNumber) {
  cRtf doc;
  RecordingTextPane pane;
  doc.view = &pane;
  AddMark(doc, 0, MarkPage, 1, 0);
  AddMark(doc, 10, MarkFolio, 1, SideRecto);
  AddMark(doc, 30, MarkGlyph, 1, SideNone);
  AddMark(doc, 50, MarkFolio, 1, SideVerso);
  AddMark(doc, 70, MarkPage, 2, 0);
  AddMark(doc, 90, MarkGlyph, 2, SideNone);
  struct Case {
    int kind, page, folioKey, glyph;
    Calls calls;
  };
  for (const Case& c :
       {Case{MarkFolio, 0, 3, 0, {"select 51 0"}}, Case{MarkFolio, 0, 2, 0, {"select 11 0"}},
        Case{MarkFolio, 0, 4, 0, {}}, Case{MarkFolio, 0, 0, 0, {"select 11 0"}},
        Case{MarkPage, 2, 0, 0, {"select 71 0"}}, Case{MarkPage, 3, 0, 0, {}},
        Case{MarkGlyph, 0, 0, 2, {"select 91 0"}}, Case{MarkGlyph, 9, 0, 1, {"select 31 0"}}, Case{0, 0, 0, 0, {}}}) {
    pane.calls.clear();
    doc.GoToMark(c.kind, c.page, c.folioKey, c.glyph);
    EXPECT_EQ(pane.calls, c.calls) << "kind " << c.kind << " page " << c.page << " folio key " << c.folioKey
                                   << " glyph " << c.glyph;
  }
}

TEST(LineOf, GivesTheLastLineStartingAtOrBeforeThePosition) {
  cRtf doc;
  ReadDocument(doc, "ab\nc", MarkerChars{});
  ASSERT_EQ(DescribeLines(doc), "0+2 4+1 4+1");
  EXPECT_EQ(doc.LineOf(4), 2);
  EXPECT_EQ(doc.LineOf(3), 0);
  EXPECT_EQ(doc.LineOf(100), 2);
  EXPECT_EQ(doc.LineOf(-1), 0);
  EXPECT_EQ(cRtf().LineOf(5), 0);
}

TEST(SelectLine, SelectsAnExistingLineAndOtherwiseGoesToTheLastStart) {
  cRtf doc;
  RecordingTextPane pane(&doc);
  doc.view = &pane;
  ReadDocument(doc, "ab\ncd\\line e\nf", MarkerChars{});
  ASSERT_EQ(DescribeLines(doc), "0+2 4+5 11+1 11+1");
  struct Case {
    int line;
    bool exists;
    std::string call;
  };
  for (const Case& c : {Case{0, true, "select 0 2"}, Case{1, true, "select 4 5"}, Case{3, true, "select 11 1"},
                        Case{4, false, "select 11 0"}, Case{-1, false, "select 11 0"}}) {
    pane.calls.clear();
    pane.busy.clear();
    EXPECT_EQ(doc.SelectLine(c.line), c.exists) << "line " << c.line;
    EXPECT_EQ(pane.calls, Calls{c.call}) << "line " << c.line;
    EXPECT_EQ(pane.busy, std::vector<bool>{true}) << "line " << c.line;
    EXPECT_FALSE(doc.busy);
  }
  cRtf empty;
  RecordingTextPane emptyPane;
  empty.view = &emptyPane;
  EXPECT_FALSE(empty.SelectLine(0));
  EXPECT_EQ(emptyPane.calls, Calls{"select 0 0"});
}

// Numbering restarts with each page: the third note in the list shows as 1) on page 3. Page 4 has
// no notes and makes no call, and without a pane ShowNotes must simply return.
TEST(ShowNotes, AppendsThePageNotesNumberedWithinThePage) {
  cRtf doc;
  RecordingTextPane notes;
  doc.noteView = &notes;
  doc.notes = {{"one", 2}, {"two\nlines", 2}, {"three", 3}, {"four", 5}};
  doc.ShowNotes(2);
  doc.ShowNotes(4);
  doc.ShowNotes(3);
  EXPECT_EQ(notes.calls, (Calls{"line 1) one", "line 2) two\nlines", "line 1) three"}));
  doc.noteView = nullptr;
  doc.ShowNotes(2);
}

// The pane is hidden before its text and colours change and shown last, with the busy flag up
// throughout. ReadDocument makes no pane call, or it would stand first in the list. ResetColours
// keeps the same order but does not set the text again.
TEST(Display, ShowsTheWholeTextBlackWithTheCaretAtTheStart) {
  cRtf doc;
  RecordingTextPane pane(&doc);
  doc.view = &pane;
  ReadDocument(doc, "a\\line b\nc", MarkerChars{});
  doc.Display();
  EXPECT_EQ(pane.calls, (Calls{"hide", "text a\rb\nc\n", "all black", "select 0 0", "show"}));
  EXPECT_EQ(pane.busy, std::vector<bool>(5, true));
  EXPECT_FALSE(doc.busy);

  pane.calls.clear();
  pane.busy.clear();
  doc.ResetColours();
  EXPECT_EQ(pane.calls, (Calls{"hide", "all black", "select 0 0", "show"}));
  EXPECT_EQ(pane.busy, std::vector<bool>(4, true));
  EXPECT_FALSE(doc.busy);
}

TEST(Clear, EmptiesTheDocumentAndBothPanes) {
  cRtf doc;
  RecordingTextPane pane(&doc);
  RecordingTextPane notes(&doc);
  doc.view = &pane;
  doc.noteView = &notes;
  const TempFile file("clear.rtf", "\xB1{\\footnote n}a\xF2\xAD{\\pict 00}\n");
  doc.Load(file.path(), MarkerChars{});
  ASSERT_TRUE(doc.loaded);
  doc.Clear();
  // A single call on each pane also shows that Load left both alone.
  EXPECT_EQ(pane.calls, Calls{"clear"});
  EXPECT_EQ(notes.calls, Calls{"clear"});
  EXPECT_EQ(pane.busy, std::vector<bool>{true});
  EXPECT_FALSE(doc.busy);
  EXPECT_FALSE(doc.loaded);
  EXPECT_EQ(doc.name, "");
  EXPECT_EQ(doc.text, "");
  EXPECT_TRUE(doc.marks.empty());
  EXPECT_TRUE(doc.notes.empty());
  EXPECT_EQ(doc.lines.used(), 0);
  const MarkPosition at = doc.PositionInfo(5);
  EXPECT_EQ(at.page + at.folio + at.side + at.glyph, 0);
  EXPECT_EQ(at.picture, nullptr);
}

TEST(Load, ReadsTheFileAndNamesTheDocumentAfterIt) {
  const TempFile file("Acte.notes.rtf", "{\\rtf1 \\'b1 Un\\par deux}");
  cRtf doc;
  doc.Load(file.path(), MarkerChars{});
  EXPECT_TRUE(doc.loaded);
  EXPECT_FALSE(doc.busy);
  // Only the last extension is taken off, so the stem still ends in the ten characters of
  // Acte.notes.
  EXPECT_EQ(doc.name, std::filesystem::path(file.path()).stem().string());
  EXPECT_EQ(doc.name.substr(doc.name.size() - 10), "Acte.notes");
  EXPECT_EQ(doc.text, "\xB1 Un\ndeux\n");
}

TEST(Load, AFileLongerThanAChunkReadsAsInMemory) {
  std::string bytes = "{\\rtf1 ";
  for (int i = 0; bytes.size() < 20000; ++i) {
    bytes += "\\'b1 page " + std::to_string(i) + "\xF2 r\\'e9cto\\par\r\n\xBE{\\footnote n" + std::to_string(i) +
             "}\xAD{\\pict\\wmetafile8 0100}\\line ";
  }
  bytes += "}";
  const TempFile file("long.rtf", bytes);
  cRtf fromFile;
  fromFile.Load(file.path(), MarkerChars{});
  cRtf inMemory;
  ReadDocument(inMemory, bytes, MarkerChars{});
  EXPECT_EQ(fromFile.text, inMemory.text);
  EXPECT_EQ(DescribeMarks(fromFile), DescribeMarks(inMemory));
  EXPECT_EQ(DescribeLines(fromFile), DescribeLines(inMemory));
  EXPECT_EQ(fromFile.notes.size(), inMemory.notes.size());
}

TEST(Load, APlainTextFileReadsAsInMemoryOnOneThreadAndOnSeveral) {
  using namespace std::string_literals;
  // Without the s suffix the text would end at its NUL. A \xB1 with no lead byte before it is not
  // valid UTF-8, so these bytes are expected back as they are.
  const std::string lines = "\xB1 un\r\n\xF2 {deux}\rtrois\0\xAD = \xBE quatre\n"s;
  const struct {
    const char* what;
    std::string bytes;
    // What the reader is given: UTF-8 in the code page.
    std::string read;
  } files[] = {
      {"a plain text", lines + lines, lines + lines},
      {"a backslash late in the file", lines + "\\par {\\footnote n} cinq\r\n",
       lines + "\\par {\\footnote n} cinq\r\n"},
      {"UTF-8", "\xC2\xB1 caf\xC3\xA9\r\n{x}", "\xB1 caf\xE9\r\n{x}"},
      {"only dropped bytes", "\r{}\r", "\r{}\r"},
  };
  for (const auto& file : files) {
    const TempFile temp("plain.txt", file.bytes);
    cRtf expected;
    ReadDocument(expected, file.read, MarkerChars{});
    // How the work is shared among threads must not show in positions, mark numbers or line
    // starts.
    for (const int threads : {1, 3}) {
      cRtf fromFile;
      EXPECT_EQ(fromFile.Load(temp.path(), MarkerChars{}, threads), LoadStatus::Loaded);
      const std::string where = std::string(file.what) + ", " + std::to_string(threads) + " threads";
      EXPECT_EQ(fromFile.text, expected.text) << where;
      EXPECT_EQ(DescribeMarks(fromFile), DescribeMarks(expected)) << where;
      EXPECT_EQ(DescribeLines(fromFile), DescribeLines(expected)) << where;
      EXPECT_EQ(fromFile.notes.size(), expected.notes.size()) << where;
    }
  }
}

TEST(Load, WhatCannotBeReadLeavesTheDocumentEmpty) {
  // The directory is the harder case: Linux lets it be opened for reading and fails only at the
  // read.
  for (const std::string& path :
       {std::string("/nonexistent/varlo/none.rtf"), std::filesystem::temp_directory_path().string()}) {
    cRtf doc;
    RecordingTextPane pane(&doc);
    doc.view = &pane;
    doc.Load(path, MarkerChars{});
    EXPECT_FALSE(doc.loaded) << path;
    EXPECT_FALSE(doc.busy) << path;
    EXPECT_EQ(doc.name, "") << path;
    EXPECT_EQ(doc.text, "") << path;
    EXPECT_TRUE(pane.calls.empty()) << path;
  }
}

TEST(Load, TellsWhyADocumentWasNotRead) {
  const TempFile file("status.rtf", "a");
  cRtf read;
  EXPECT_EQ(read.Load(file.path(), MarkerChars{}), LoadStatus::Loaded);
  cRtf missing;
  EXPECT_EQ(missing.Load("/nonexistent/varlo/none.rtf", MarkerChars{}), LoadStatus::CannotOpen);
  cRtf folder;
  EXPECT_EQ(folder.Load(std::filesystem::temp_directory_path().string(), MarkerChars{}), LoadStatus::CannotOpen);
}

TEST(Load, APipeIsReadPieceByPieceAsAFileIs) {
  const std::string bytes = "plain\r\ntext \xB1 with = marks {x}\n" + std::string(200000, 'x') + "\n\xAD end";
  const TempFile file("pipe.txt", "");
  // TempFile only lends its unique name and its clean-up here. The plain file has to go first,
  // since mkfifo fails on a path that exists.
  std::filesystem::remove(file.path());
  ASSERT_EQ(::mkfifo(file.path().c_str(), 0600), 0);
  // Opening a FIFO for writing waits until someone opens it for reading, so the writer needs a
  // thread of its own, and the join returns only if Load has opened the pipe. The text is longer
  // than a Linux pipe holds by default, 65536 bytes, so it cannot arrive in one piece.
  std::thread writer([&] { std::ofstream(file.path(), std::ios::binary) << bytes; });
  cRtf fromPipe;
  const LoadStatus status = fromPipe.Load(file.path(), MarkerChars{}, 3);
  writer.join();
  cRtf inMemory;
  ReadDocument(inMemory, bytes, MarkerChars{});
  EXPECT_EQ(status, LoadStatus::Loaded);
  EXPECT_EQ(fromPipe.text, inMemory.text);
  EXPECT_EQ(DescribeMarks(fromPipe), DescribeMarks(inMemory));
  EXPECT_EQ(DescribeLines(fromPipe), DescribeLines(inMemory));
}

// For its life, no allocation may take the process past `bytes` of
// address space: memory runs out as on a machine that has no more.
class ScopedAddressSpaceLimit {
 public:
  explicit ScopedAddressSpaceLimit(rlim_t bytes) {
    getrlimit(RLIMIT_AS, &old_);
    rlimit limit = old_;
    // Only the soft limit is lowered. With the hard limit untouched, the destructor can raise the
    // soft one again without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_AS, &limit);
  }
  ~ScopedAddressSpaceLimit() { setrlimit(RLIMIT_AS, &old_); }
  ScopedAddressSpaceLimit(const ScopedAddressSpaceLimit&) = delete;
  ScopedAddressSpaceLimit& operator=(const ScopedAddressSpaceLimit&) = delete;

 private:
  rlimit old_{};
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST(Load, ADocumentLargerThanTheMemoryIsRefusedNotTheProcess) {
  // AddressSanitizer's shadow memory alone is far more address space than
  // any limit that would make the reservation fail.
  if (kAddressSanitizer) GTEST_SKIP() << "the address space limit cannot hold AddressSanitizer";
  // A sparse file whose size alone is more than the memory left to the
  // process: the reader's reservation for it cannot be had.
  const TempFile file("huge.rtf", "");
  // Widened before the shift, as 64 << 30 overflows a 32-bit int. The result is eight times the
  // limit set below.
  constexpr std::uintmax_t kSize = std::uintmax_t{64} << 30;
  std::error_code error;
  std::filesystem::resize_file(file.path(), kSize, error);
  if (error) GTEST_SKIP() << "no sparse file of 64 GB here: " << error.message();
  cRtf doc;
  LoadStatus status = LoadStatus::Loaded;
  {
    // The inner block puts the old limit back before the checks and the second Load run.
    const ScopedAddressSpaceLimit limit(rlim_t{8} << 30);
    status = doc.Load(file.path(), MarkerChars{});
  }
  EXPECT_EQ(status, LoadStatus::CannotRead);
  EXPECT_FALSE(doc.loaded);
  EXPECT_FALSE(doc.busy);
  EXPECT_EQ(doc.text, "");
  // The temporary file lasts until the end of the statement, and so through the Load. The document
  // that was refused a file must still be able to take another.
  EXPECT_EQ(doc.Load(TempFile("after.rtf", "b").path(), MarkerChars{}), LoadStatus::Loaded);
  EXPECT_EQ(doc.text, "b\n");
}

TEST(Load, ReadsATranscriptionFixture) {
  cRtf doc;
  doc.Load(VARLO_FIXTURES_DIR "/document/transcription.rtf", MarkerChars{});
  ASSERT_TRUE(doc.loaded);
  EXPECT_EQ(doc.name, "transcription");
  EXPECT_EQ(DescribeMarks(doc), "p1@0 f1r@2 g1@42# f1v@46 p2@67 f2r@69");
  EXPECT_EQ(doc.text.find('\\'), std::string::npos);
  ASSERT_EQ(doc.notes.size(), 2u);
  EXPECT_EQ(doc.notes[0].text, "Lecture incertaine.");
  EXPECT_EQ(doc.notes[0].page, 1);
  EXPECT_EQ(doc.notes[1].text, "Ajout\nen marge.");
  EXPECT_EQ(doc.notes[1].page, 2);
  const cPict& picture = *doc.marks[2].picture;
  EXPECT_TRUE(picture.valid());
  EXPECT_EQ(picture.kind(), 8);
  EXPECT_EQ(picture.recordCount(), 2u);
  EXPECT_EQ(picture.bounds().right, 18);
  EXPECT_EQ(picture.bounds().bottom, 26);
}

}  // namespace
}  // namespace varlo
