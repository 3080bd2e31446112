/*
 * Feeds small inputs to the reader and compares the whole document that comes out. Most cases are
 * rows of a table run through one parameterised test, ReadsDocument, which checks text, marks and
 * lines together, so a change to one rule shows its effect on all three. The separate tests cover
 * what a row cannot hold: notes, picture sizes, input cut in pieces, other marker characters and
 * very long input. Marks and line starts count a paragraph break or \line as two positions
 * although the text holds one character for it.
 */
#include "document/rtf_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/document_summary.h"
#include "document/rtf_document.h"
#include "support/wmf_builder.h"

namespace varlo {
namespace {

using test::DescribeLines;
using test::DescribeMarks;

// One input and the whole document expected from it.
struct ReadCase {
  const char* what;
  std::string input;
  // In code page bytes, with \n for a paragraph end and \r for \line. A text that is not empty
  // normally ends with a break added by the reader.
  std::string text;
  // In document order: p for page, f for folio with r or v for its side, g for glyph, then the
  // number, @ and the position. A # says that the mark holds a picture.
  std::string marks;
  // Start+length for each line, the length without its break. A last line that is not empty is
  // listed twice.
  std::string lines;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. A failure then names the case instead of dumping the bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class ReadsDocument : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadsDocument, TextMarksAndLines) {
  const ReadCase& c = GetParam();
  cRtf doc;
  ReadDocument(doc, c.input, MarkerChars{});
  EXPECT_EQ(doc.text, c.text);
  EXPECT_EQ(DescribeMarks(doc), c.marks);
  EXPECT_EQ(DescribeLines(doc), c.lines);
}

using namespace std::string_literals;

// kPict is built from kHex, and constants of one file are initialised from top to bottom, so this
// order must stay.
const std::string kHex = test::ToHexText(test::WmfBuilder().StretchDib(30, 40).Bytes());
const std::string kPict = "{\\pict\\wmetafile8\\picw2000\\pich1000 " + kHex + "}";

// In ab\nc the letters take 0 and 1, the break 2 and 3, and c starts at 4; the end of input then
// adds a break and the second 4+1. An empty last line is listed once, as 4+0. In the \rtf case the
// first line feed ends a paragraph, while the one between b and c vanishes, since RTF marks
// paragraphs by control words.
INSTANTIATE_TEST_SUITE_P(
    PlainText, ReadsDocument,
    ::testing::Values(
        ReadCase{"each line feed ends a paragraph; the last line gets a second entry", "ab\nc", "ab\nc\n", "p1@0",
                 "0+2 4+1 4+1"},
        ReadCase{"carriage returns vanish", "ab\r\ncd\r", "ab\ncd\n", "p1@0", "0+2 4+2 4+2"},
        ReadCase{"a text ending with a break gets an empty last line", "ab\n", "ab\n\n", "p1@0", "0+2 4+0"},
        ReadCase{"braces and control words keep their meaning", "a{b}c\\par d", "abc\nd\n", "p1@0", "0+3 5+1 5+1"},
        ReadCase{"a backslash before a line feed is a paragraph end", "a\\\nb", "a\nb\n", "p1@0", "0+1 3+1 3+1"},
        ReadCase{"an empty file gives an empty document", "", "", "", ""},
        ReadCase{"line feeds before \\rtf count, those after do not", "a\n{\\rtf1 b\nc}", "a\nbc\n", "p1@0",
                 "0+1 3+2 3+2"}));

// The default markers are \xB1 for a page, \xF2 or = for a recto, \xBE for a verso and \xAD for a
// glyph. A verso takes the number of the recto before it, but a verso after a verso begins the
// next folio, hence 1v and then 2v. Page 1 opens at the first character unless that is itself a
// page marker; a glyph or folio marker there puts its own mark first, and page 1 follows at the
// same position.
INSTANTIATE_TEST_SUITE_P(
    Marks, ReadsDocument,
    ::testing::Values(ReadCase{"\\'b1 is a page marker and stays in the text; no page 1 is added", "{\\rtf1 \\'b1abc}",
                               "\xB1"
                               "abc\n",
                               "p1@0", "0+4 0+4"},
                      ReadCase{"ordinary first character opens page 1", "x\xB1y", "x\xB1y\n", "p1@0 p2@1", "0+3 0+3"},
                      ReadCase{"a glyph marker first gets its mark before page 1",
                               "\xAD"
                               "a",
                               "\xAD"
                               "a\n",
                               "g1@0 p1@0", "0+2 0+2"},
                      ReadCase{"a verso before any recto is folio 0 verso",
                               "\xBE"
                               "a",
                               "\xBE"
                               "a\n",
                               "f0v@0 p1@0", "0+2 0+2"},
                      ReadCase{"recto, verso, verso: 1r, 1v, 2v",
                               "a\xF2"
                               "b\xBE"
                               "c\xBE",
                               "a\xF2"
                               "b\xBE"
                               "c\xBE\n",
                               "p1@0 f1r@1 f1v@3 f2v@5", "0+6 0+6"},
                      ReadCase{"recto, recto: 1r, 2r", "a\xF2\xF2", "a\xF2\xF2\n", "p1@0 f1r@1 f2r@2", "0+3 0+3"},
                      ReadCase{"= is always a new recto", "a=b=\xBE", "a=b=\xBE\n", "p1@0 f1r@1 f2r@3 f2v@4",
                               "0+5 0+5"},
                      ReadCase{"marks after breaks are in view positions", "a\n\xB1\n\xF2", "a\n\xB1\n\xF2\n",
                               "p1@0 p2@3 f1r@6", "0+1 3+1 6+1 6+1"},
                      ReadCase{"marker characters inside a footnote make no marks", "a{\\footnote \xB1\xF2\xAD}b",
                               "a\xB9"
                               "b\n",
                               "p1@0", "0+3 0+3"}));

INSTANTIATE_TEST_SUITE_P(
    ControlWords, ReadsDocument,
    ::testing::Values(ReadCase{"\\par adds 2 and a line, \\line adds 2 and no line", "{\\rtf1 ab\\par cd\\line ef}",
                               "ab\ncd\ref\n", "p1@0", "0+2 4+6 4+6"},
                      ReadCase{"\\sect and \\row end paragraphs too", "{\\rtf1 a\\sect b\\row c}", "a\nb\nc\n", "p1@0",
                               "0+1 3+1 6+1 6+1"},
                      ReadCase{"\\tab, \\cell and \\endash add one position each",
                               "{\\rtf1 a\\tab b\\cell c\\endash d}", "a\tb\tc-d\n", "p1@0", "0+7 0+7"},
                      ReadCase{"\\u233 is ignored and its substitute enters the text", "{\\rtf1 caf\\u233\\'e9}",
                               "caf\xE9\n", "p1@0", "0+4 0+4"},
                      ReadCase{"\\- \\\\ \\{ \\} \\_ \\~ enter as characters", "{\\rtf1 a\\-b\\\\c\\{d\\}e\\_f\\~g}",
                               "a-b\\c{d}e-f g\n", "p1@0", "0+13 0+13"},
                      ReadCase{"an upper-case letter after a backslash is text", "\\Abc", "Abc\n", "p1@0", "0+3 0+3"},
                      ReadCase{"a parameter and its blank belong to the word", "{\\rtf1\\fs24 a\\fs-8 b}", "ab\n",
                               "p1@0", "0+2 0+2"},
                      ReadCase{"only one blank ends a control word", "{\\rtf1 a\\b  c}", "a c\n", "p1@0", "0+3 0+3"},
                      ReadCase{"a second - ends the parameter", "\\li-5-x", "-x\n", "p1@0", "0+2 0+2"},
                      ReadCase{"a carriage return inside a control word vanishes", "{\\rtf1 a\\pa\rr b}", "a\nb\n",
                               "p1@0", "0+1 3+1 3+1"},
                      ReadCase{"a control word still open at the end is dropped", "ab\\par", "ab\n", "p1@0", "0+2 0+2"},
                      ReadCase{"\\footnote writes the anchor without opening page 1", "{\\footnote x}a",
                               "\xB9"
                               "a\n",
                               "p1@1", "0+2 0+2"}));

// Inside a skipped group braces are counted without regard to backslashes. In the third case \}
// therefore closes the group, b is read as text, and the next brace has nothing left to close.
// Skipped text opens no page either, so x stands at 0 with the mark of page 1.
INSTANTIATE_TEST_SUITE_P(
    SkippedGroups, ReadsDocument,
    ::testing::Values(ReadCase{"font table and generator leave no trace",
                               "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\*\\generator Riched20;}x}", "x\n", "p1@0", "0+1 0+1"},
                      ReadCase{"every skipping keyword skips its group",
                               "{\\header h}{\\footerf f}{\\footer f}{\\info i}{\\stylesheet s}{\\colortbl;}x", "x\n",
                               "p1@0", "0+1 0+1"},
                      ReadCase{"an escaped brace inside a skipped group still counts as a brace", "{\\*\\x a\\}b}c",
                               "bc\n", "p1@0", "0+2 0+2"},
                      ReadCase{"the group after a skipped one is read", "{\\*\\a{\\b}}{x}y", "xy\n", "p1@0",
                               "0+2 0+2"}));

// A character from an escape goes the same way as a byte of the file: \'7b is { and opens a group,
// which \'7d closes, so a whole footnote can be written with them. Decimal numbers are taken
// modulo 256: -23 gives 233, and 321 gives 65, the letter A; in 65x the digits end at the x. A hex
// escape uses up two bytes even if they are braces, which is why \'}}b leaves only b.
INSTANTIATE_TEST_SUITE_P(
    Escapes, ReadsDocument,
    ::testing::Values(
        ReadCase{"a NUL from a hex escape is not put into the text", "a\\'00b", "ab\n", "p1@0", "0+2 0+2"},
        ReadCase{"a NUL from a decimal escape is not either", "a\\<0>b", "ab\n", "p1@0", "0+2 0+2"},
        ReadCase{"a NUL byte in the file is dropped", "a\0b"s, "ab\n", "p1@0", "0+2 0+2"},
        ReadCase{"a carriage return from an escape vanishes like the file's own", "a\\'0db\\<13>c", "abc\n", "p1@0",
                 "0+3 0+3"},
        ReadCase{"a line feed from an escape ends a paragraph outside RTF mode", "a\\'0ab", "a\nb\n", "p1@0",
                 "0+1 3+1 3+1"},
        ReadCase{"hex escapes in either case", "\\'E9\\'e9", "\xE9\xE9\n", "p1@0", "0+2 0+2"},
        ReadCase{"a hex escape can yield a marker", "a\\'f2", "a\xF2\n", "p1@0 f1r@1", "0+2 0+2"},
        ReadCase{"a character from an escape is read as if it stood in the file", "a\\'7b\\footnote x\\'7db",
                 "a\xB9"
                 "b\n",
                 "p1@0", "0+3 0+3"},
        ReadCase{"a hex escape whose bytes are not hex digits yields nothing", "a\\'zzb\\'4zc\\'z4d", "abcd\n", "p1@0",
                 "0+4 0+4"},
        ReadCase{"a hex escape always takes two bytes", "a\\'}}b", "ab\n", "p1@0", "0+2 0+2"},
        ReadCase{"decimal escapes take the low byte of their number", "\\<233>\\<-23>\\<321>\\<65x>",
                 "\xE9\xE9"
                 "AA\n",
                 "p1@0", "0+4 0+4"},
        ReadCase{"a decimal escape without digits yields nothing", "a\\<x>b", "ab\n", "p1@0", "0+2 0+2"}));

// With 40 more letters \par is no longer \par, so no paragraph ends. The long decimal escape is
// cut to 31 characters, here all zeros, so the 65 is lost and the resulting NUL is dropped. In the
// open footnote the closing break goes to the note and not to the text, which leaves a\xB9 without
// \n and its line listed once.
INSTANTIATE_TEST_SUITE_P(
    Limits, ReadsDocument,
    ::testing::Values(ReadCase{"a control word of more than 31 letters is ignored",
                               "a\\par" + std::string(40, 'x') + " b", "ab\n", "p1@0", "0+2 0+2"},
                      ReadCase{"a word of exactly 31 letters is still a word (and unknown)",
                               "a\\" + std::string(31, 'q') + " b", "ab\n", "p1@0", "0+2 0+2"},
                      ReadCase{"an over-long parameter is read to its end", "a\\fs" + std::string(50, '9') + " b",
                               "ab\n", "p1@0", "0+2 0+2"},
                      ReadCase{"an over-long decimal escape keeps its first 31 characters",
                               "a\\<" + std::string(40, '0') + "65>b", "ab\n", "p1@0", "0+2 0+2"},
                      ReadCase{"a closing brace with no group open changes nothing", "a}}{b}c", "abc\n", "p1@0",
                               "0+3 0+3"},
                      ReadCase{"a footnote still open at the end is dropped, and takes the last break",
                               "a{\\footnote xyz", "a\xB9", "p1@0", "0+2"},
                      ReadCase{"an escape still open at the end is dropped", "ab\\'e", "ab\n", "p1@0", "0+2 0+2"}));

TEST(RtfReader, ResultDoesNotDependOnHowTheInputIsCut) {
  const std::string picture = test::ToHexText(test::WmfBuilder().WindowExt(10, 20).Bytes());
  const std::vector<std::string> inputs = {
      "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\'b1 Un\\par te\\'78te \xF2 d\xE9j\\line \xBE{\\footnote n\\par o}"
      "\xAD{\\pict\\wmetafile8\\picw100\\pich50 " +
          picture + "}\\<233>\\u233\\'e9}",
      "plain\r\ntext\r\n\\par {x}\xB1=\xAD",
  };
  for (const std::string& input : inputs) {
    cRtf whole;
    ReadDocument(whole, input, MarkerChars{});
    // Each possible cut is tried, also at 0 and at the full length, where one piece is empty. The
    // cuts fall inside escapes, control words, parameters, notes and picture data, so the reader
    // has to keep its state from one Read to the next.
    for (std::size_t cut = 0; cut <= input.size(); ++cut) {
      cRtf pieces;
      RtfReader reader(pieces, MarkerChars{});
      reader.Read(std::string_view(input).substr(0, cut));
      reader.Read(std::string_view(input).substr(cut));
      // Tells the reader that no piece follows; until then it cannot know that the closing break
      // is due.
      reader.Finish();
      ASSERT_EQ(pieces.text, whole.text) << "cut at " << cut;
      ASSERT_EQ(DescribeMarks(pieces), DescribeMarks(whole)) << "cut at " << cut;
      ASSERT_EQ(DescribeLines(pieces), DescribeLines(whole)) << "cut at " << cut;
      ASSERT_EQ(pieces.notes.size(), whole.notes.size()) << "cut at " << cut;
    }
  }
}

TEST(RtfReader, StartsTheDocumentAfresh) {
  cRtf doc;
  ReadDocument(doc, "a\xB1{\\footnote n}\nx", MarkerChars{});
  ReadDocument(doc, "b", MarkerChars{});
  EXPECT_EQ(doc.text, "b\n");
  EXPECT_EQ(DescribeMarks(doc), "p1@0");
  EXPECT_EQ(DescribeLines(doc), "0+1 0+1");
  EXPECT_TRUE(doc.notes.empty());
}

// With # as the page marker, \xB1 is an ordinary character: it stays in the text at 10 and makes
// no mark.
TEST(RtfReader, UsesTheMarkerCharactersItIsGiven) {
  MarkerChars markers;
  markers.page = '#';
  markers.recto = 'R';
  markers.verso = 'V';
  markers.glyph = '@';
  markers.note = '*';
  cRtf doc;
  ReadDocument(doc, "a#bRcVd@e{\\footnote n}\xB1", markers);
  EXPECT_EQ(doc.text, "a#bRcVd@e*\xB1\n");
  EXPECT_EQ(DescribeMarks(doc), "p1@0 p2@1 f1r@3 f1v@5 g1@7");
}

// Three page markers come before the first note, hence page 3. Inside a note both \par and \line
// become \n, and neither adds a line to the document, which stays one line of 11. An empty
// footnote still gets an entry, so anchors and notes stay equal in number.
TEST(RtfReader, FootnotesKeepTheirPageAndParagraphs) {
  cRtf doc;
  ReadDocument(doc,
               "{\\rtf1 \\'b1a\\'b1b\\'b1c{\\footnote\\pard first\\par second\\line third\\tab x}d"
               "{\\footnote}e{\\footnote {\\i nested} group}}",
               MarkerChars{});
  EXPECT_EQ(doc.text,
            "\xB1"
            "a\xB1"
            "b\xB1"
            "c\xB9"
            "d\xB9"
            "e\xB9\n");
  ASSERT_EQ(doc.notes.size(), 3u);
  EXPECT_EQ(doc.notes[0].text, "first\nsecond\nthird\tx");
  EXPECT_EQ(doc.notes[0].page, 3);
  EXPECT_EQ(doc.notes[1].text, "");
  EXPECT_EQ(doc.notes[2].text, "nested group");
  EXPECT_EQ(DescribeLines(doc), "0+11 0+11");
}

// A picture joins a glyph mark only if it comes right after the marker; after a blank, a letter or
// a folio marker it makes a new mark and puts \xAD into the text. A marker put in this way opens
// no page, so page 1 waits for b at 1, whereas an \xAD of the file opens it at 0. A picture that
// is not kept still counts, so the numbers of later glyphs do not shift.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ReadsDocument,
    ::testing::Values(
        ReadCase{"right after a glyph marker: that glyph's mark", "a\xAD" + kPict + "b",
                 "a\xAD"
                 "b\n",
                 "p1@0 g1@1#", "0+3 0+3"},
        ReadCase{"elsewhere: a new glyph mark and its marker in the text", "a " + kPict + "b",
                 "a \xAD"
                 "b\n",
                 "p1@0 g1@2#", "0+4 0+4"},
        ReadCase{"at the start of the document: a glyph mark that opens no page", kPict + "b",
                 "\xAD"
                 "b\n",
                 "g1@0# p1@1", "0+2 0+2"},
        ReadCase{"after the first character, whose page 1 mark shares its place", "a" + kPict, "a\xAD\n", "p1@0 g1@1#",
                 "0+2 0+2"},
        ReadCase{"after a glyph marker that opened the document", "\xAD" + kPict, "\xAD\n", "g1@0# p1@0", "0+1 0+1"},
        ReadCase{"after a folio marker: a glyph of its own", "a\xF2" + kPict, "a\xF2\xAD\n", "p1@0 f1r@1 g1@2#",
                 "0+3 0+3"},
        ReadCase{"Word's pair: the skipped shppict and the metafile in nonshppict",
                 "a\xAD{\\*\\shppict{\\pict\\pngblip 89504e47}}{\\nonshppict{\\pict\\wmetafile8 " + kHex + "}}",
                 "a\xAD\n", "p1@0 g1@1#", "0+2 0+2"},
        ReadCase{"a picture not kept still gets its glyph mark",
                 "a\xAD{\\pict\\pngblip 89504e47}b{\\pict\\jpegblip ffd8}",
                 "a\xAD"
                 "b\xAD\n",
                 "p1@0 g1@1 g2@3", "0+4 0+4"},
        ReadCase{"groups inside the picture do not end it", "a\xAD{\\pict{\\*\\blipuid 0123}\\wmetafile8 " + kHex + "}",
                 "a\xAD\n", "p1@0 g1@1#", "0+2 0+2"},
        ReadCase{"a picture group still open at the end is dropped", "a\xAD{\\pict\\wmetafile8 " + kHex, "a\xAD\n",
                 "p1@0 g1@1", "0+2 0+2"}));

// The smallest PNG and JPEG headers that give a size: 32 x 16 pixels.
const std::string kPng = "89504e470d0a1a0a0000000d494844520000002000000010010300000000000000";
const std::string kJpeg = "ffd8ffc0000b080010002001011100";

INSTANTIATE_TEST_SUITE_P(
    WordProcessorRtf, ReadsDocument,
    ::testing::Values(
        ReadCase{"a starred footnote is a footnote", "a{\\*\\footnote n}b",
                 "a\xB9"
                 "b\n",
                 "p1@0", "0+3 0+3"},
        ReadCase{"a starred field result is read", "{\\field{\\*\\fldinst HYPERLINK x}{\\*\\fldrslt link}}", "link\n",
                 "p1@0", "0+4 0+4"},
        ReadCase{"a star before an unknown destination still skips it", "a{\\*\\listtag0 b}{\\*\\x}c", "ac\n", "p1@0",
                 "0+2 0+2"},
        ReadCase{"\\u gives its code page byte and skips one fallback", "caf\\u233?s", "caf\xE9s\n", "p1@0", "0+5 0+5"},
        ReadCase{"\\uc2 skips two fallback characters", "{\\uc2 a\\u233 xyb}c",
                 "a\xE9"
                 "bc\n",
                 "p1@0", "0+4 0+4"},
        ReadCase{"\\uc belongs to its group", "{\\uc0 a}\\u8217'b",
                 "a\x92"
                 "b\n",
                 "p1@0", "0+3 0+3"},
        ReadCase{"a brace ends the fallback", "{\\uc3 \\u233 x}y", "\xE9y\n", "p1@0", "0+2 0+2"},
        ReadCase{"a character the code page lacks keeps its fallback", "\\u8594->\\u-3913\\'b7", "->\xB7\n", "p1@0",
                 "0+3 0+3"},
        ReadCase{"without a fallback it is ?", "\\uc0\\u8594 x", "?x\n", "p1@0", "0+2 0+2"},
        ReadCase{"the long s is an s, with any fallback or none", "\\u383\\'3fa\\uc0\\u383 b\\uc1\\u383?c", "sasbsc\n",
                 "p1@0", "0+6 0+6"},
        ReadCase{"markers written as \\u make their marks", "\\u177\\'b1a\\u242\\'f2\\u190?\\u173?",
                 "\xB1"
                 "a\xF2\xBE\xAD\n",
                 "p1@0 f1r@2 f1v@3 g1@4", "0+5 0+5"},
        ReadCase{"every header and footer is skipped, \\headery is no header",
                 "{\\headerf h}{\\headerl h}{\\headerr h}{\\footerl f}{\\footerr f}\\headery567 x", "x\n", "p1@0",
                 "0+1 0+1"},
        ReadCase{"nested cells and rows separate like cells and rows",
                 "a\\nestcell b\\nestcell{\\*\\nesttableprops\\trowd\\cellx100\\nestrow}{\\nonesttables\\par}c",
                 "a\tb\t\nc\n", "p1@0", "0+4 6+1 6+1"},
        ReadCase{"symbols give their code page characters",
                 "\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\emdash\\endash\\~.", "\x95\x91\x92\x93\x94\x97- .\n",
                 "p1@0", "0+9 0+9"},
        ReadCase{"LibreOffice's list label is read once", "{\\listtext\\pard\\plain  \\u8226\\'95\\tab}six",
                 " \x95\tsix\n", "p1@0", "0+6 0+6"},
        ReadCase{"AbiWord's list paragraph inside \\listtext is kept", "{\\listtext\\pard{\\tab six}{\\par}}sept",
                 "\tsix\nsept\n", "p1@1", "0+4 6+4 6+4"},
        ReadCase{"\\bin data is passed over, braces and all", "a\\bin3 {}\\b", "ab\n", "p1@0", "0+2 0+2"},
        ReadCase{"a PNG picture right after its glyph marker", "a\\u173?{\\pict\\pngblip\\picw32\\pich16 " + kPng + "}",
                 "a\xAD\n", "p1@0 g1@1#", "0+2 0+2"},
        ReadCase{"a JPEG picture makes its own glyph", "a {\\pict\\jpegblip " + kJpeg + "}", "a \xAD\n", "p1@0 g1@2#",
                 "0+3 0+3"},
        ReadCase{"AbiWord's starred \\shppict alone is the picture",
                 "a\xAD{\\*\\shppict{\\pict\\pngblip{\\*\\blipuid 0123}" + kPng + "}}b",
                 "a\xAD"
                 "b\n",
                 "p1@0 g1@1#", "0+3 0+3"},
        ReadCase{
            "a shape gives the picture of its pib property and no text",
            "a\xAD{\\shp{\\*\\shpinst\\shpleft0{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn pib}{\\sv {\\pict\\pngblip " +
                kPng + "}}}{\\sp{\\sn fillBlip}{\\sv {\\pict\\pngblip " + kPng + "}}}{\\sp{\\sn wzName}{\\sv G}}}}b",
            "a\xAD"
            "b\n",
            "p1@0 g1@1#", "0+3 0+3"}));

TEST(RtfReader, StarredFootnotesKeepTheirTextAndPage) {
  cRtf doc;
  ReadDocument(doc,
               "\\u177\\'b1\\u177\\'b1 x{\\super \\chftn{\\*\\footnote \\chftn\\pard\\plain{La rivi\\u232\\'e8re.}}}",
               MarkerChars{});
  ASSERT_EQ(doc.notes.size(), 1u);
  EXPECT_EQ(doc.notes[0].text, "La rivi\xE8re.");
  EXPECT_EQ(doc.notes[0].page, 2);
}

// The inner note gets neither an anchor nor an entry; its words join the outer one. The footnote
// after it must still begin an entry of its own.
TEST(RtfReader, AFootnoteInsideAFootnoteIsPartOfIt) {
  cRtf doc;
  ReadDocument(doc, "a{\\footnote outer {\\footnote inner} end}b{\\footnote next}", MarkerChars{});
  EXPECT_EQ(doc.text,
            "a\xB9"
            "b\xB9\n");
  ASSERT_EQ(doc.notes.size(), 2u);
  EXPECT_EQ(doc.notes[0].text, "outer inner end");
  EXPECT_EQ(doc.notes[1].text, "next");
}

TEST(RtfReader, ImagePicturesTakeTheirSizeFromGoalsWidthOrHeader) {
  cRtf doc;
  ReadDocument(doc,
               "\xAD{\\pict\\pngblip\\picw32\\pich16\\picwgoal640\\pichgoal320 " + kPng +
                   "}\xAD{\\pict\\pngblip\\picw8\\pich4 " + kPng + "}\xAD{\\pict\\jpegblip\\picw0\\pich0 " + kJpeg +
                   "}\xAD{\\pict\\pngblip " + kPng.substr(0, 20) + "}",
               MarkerChars{});
  // The mark of page 1 comes second, so the pictures sit at 0, 2, 3 and 4. This check has to stop
  // the test on failure, because the lines below go through the picture pointers.
  ASSERT_EQ(DescribeMarks(doc), "g1@0# p1@0 g2@1# g3@2# g4@3#");
  const auto bounds = [&](std::size_t mark) {
    const PictBounds& b = doc.marks[mark].picture->bounds();
    return std::to_string(b.right) + "x" + std::to_string(b.bottom);
  };
  // The goals win over \picw and \pich. They are twips, 15 to a pixel at 96 per inch: 640 gives 42
  // and 320 gives 21, the fraction dropped. The next picture shows its own 8x4, so goals do not
  // carry over. The third sets its width and height to 0 and falls back on the size in its header.
  EXPECT_EQ(bounds(0), "42x21");
  EXPECT_EQ(bounds(2), "8x4");
  EXPECT_EQ(bounds(3), "32x16");
  EXPECT_EQ(doc.marks[3].picture->format(), PictFormat::Jpeg);
  EXPECT_TRUE(doc.marks[3].picture->valid());
  // A header cut short: kept, since it begins as a PNG, but not valid.
  EXPECT_FALSE(doc.marks[4].picture->valid());
  EXPECT_EQ(bounds(4), "0x0");
}

// The size is in hundredths of a millimetre: 16 * 96 / 2540 is below one pixel, so the first
// picture takes its window, 48 by 24. The second has no window and uses its goals, 720 / 15 and
// 360 / 15, which come to the same numbers.
TEST(RtfReader, MetafileWithoutAPixelOfSizeTakesItsWindowOrGoal) {
  const std::string withWindow = test::ToHexText(test::WmfBuilder().WindowExt(48, 24).Bytes());
  const std::string withoutWindow = test::ToHexText(test::WmfBuilder().Bytes());
  cRtf doc;
  ReadDocument(doc,
               "\xAD{\\pict\\wmetafile8\\picw32\\pich16 " + withWindow + "}\xAD{\\pict\\picwgoal720\\pichgoal360 " +
                   withoutWindow + "}",
               MarkerChars{});
  ASSERT_EQ(DescribeMarks(doc), "g1@0# p1@0 g2@1#");
  EXPECT_EQ(doc.marks[0].picture->bounds().right, 48);
  EXPECT_EQ(doc.marks[0].picture->bounds().bottom, 24);
  EXPECT_EQ(doc.marks[2].picture->bounds().right, 48);
  EXPECT_EQ(doc.marks[2].picture->bounds().bottom, 24);
}

// The data may hold braces, backslashes or NULs, so its end is known by the count alone. The blank
// after the number is not part of it: one byte too many or too few would spoil the picture or the
// closing brace and b.
TEST(RtfReader, BinaryDataInAPictureIsItsBytes) {
  const std::vector<unsigned char> bytes = test::WmfBuilder().WindowExt(10, 20).Bytes();
  cRtf doc;
  ReadDocument(doc,
               "\xAD{\\pict\\wmetafile8\\bin" + std::to_string(bytes.size()) + " " +
                   std::string(bytes.begin(), bytes.end()) + "}b",
               MarkerChars{});
  ASSERT_EQ(DescribeMarks(doc), "g1@0# p1@0");
  EXPECT_TRUE(doc.marks[0].picture->valid());
  EXPECT_EQ(doc.marks[0].picture->bounds().right, 10);
  EXPECT_EQ(doc.text,
            "\xAD"
            "b\n");
}

// The second picture names neither kind nor size and takes 8 and 2000 from the first. The third
// keeps a negative width as it stands, and its 40-digit height stops at the largest 32-bit int.
// For the first, 2000 * 96 / 2540 is 75.6 and gives 75 pixels.
TEST(RtfReader, PictureKeepsItsSizesAndKindFromThePreviousPicture) {
  cRtf doc;
  ReadDocument(
      doc,
      "\xAD" + kPict + "\xAD{\\pict " + kHex + "}\xAD{\\pict\\picw-5\\pich" + std::string(40, '9') + " " + kHex + "}",
      MarkerChars{});
  ASSERT_EQ(DescribeMarks(doc), "g1@0# p1@0 g2@1# g3@2#");
  const cPict& first = *doc.marks[0].picture;
  EXPECT_EQ(first.kind(), 8);
  EXPECT_EQ(first.width(), 2000);
  EXPECT_EQ(first.height(), 1000);
  EXPECT_TRUE(first.valid());
  EXPECT_EQ(first.bounds().right, 75);
  EXPECT_EQ(first.bounds().bottom, 37);
  const cPict& second = *doc.marks[2].picture;
  EXPECT_EQ(second.kind(), 8);
  EXPECT_EQ(second.width(), 2000);
  const cPict& third = *doc.marks[3].picture;
  EXPECT_EQ(third.width(), -5);
  EXPECT_EQ(third.height(), 2147483647);
}

// The second document has no earlier picture to take a kind from, so its metafile is kept with
// kind 0.
TEST(RtfReader, EachDocumentStartsWithoutAPreviousPictureKind) {
  cRtf doc;
  ReadDocument(doc, "\xAD{\\pict\\pngblip 00}", MarkerChars{});
  ASSERT_FALSE(doc.marks[0].picture);
  cRtf next;
  ReadDocument(next, "\xAD{\\pict " + kHex + "}", MarkerChars{});
  ASSERT_TRUE(next.marks[0].picture);
  EXPECT_EQ(next.marks[0].picture->kind(), 0);
}

// 40000 is more than a signed 16-bit number holds. The break takes 40000 and 40001, so b starts at
// 40002.
TEST(RtfReader, LongParagraphKeepsItsWholeLength) {
  cRtf doc;
  ReadDocument(doc, std::string(40000, 'a') + "\nb", MarkerChars{});
  EXPECT_EQ(DescribeLines(doc), "0+40000 40002+1 40002+1");
}

// Handling groups by recursion would need 100000 nested calls here. The final escape never gets
// its closing >, so it is dropped and only x is left.
TEST(RtfReader, DeepNestingAndLongInputTerminate) {
  cRtf doc;
  ReadDocument(doc, std::string(100000, '{') + "x" + std::string(100000, '}') + "\\<" + std::string(100000, '1'),
               MarkerChars{});
  EXPECT_EQ(doc.text, "x\n");
}

}  // namespace
}  // namespace varlo
