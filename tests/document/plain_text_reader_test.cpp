/*
 * Holds the plain-text readers to one measure: their document must equal the one RtfReader makes
 * of the same bytes. ReadByMachine builds the expected document; the input then goes through
 * ReadPlainText with various thread counts and region sizes, or through ReadPlainTextInPlace,
 * which takes over the caller's buffer. Both return false on a backslash, and the input is then
 * RtfReader's to read. ReadDocument and ReadDocumentInPlace are checked to give the right document
 * with such input too.
 */
#include "document/plain_text_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "document/document_summary.h"
#include "document/rtf_document.h"
#include "document/rtf_reader.h"

namespace varlo {
namespace {

using test::DescribeLines;
using test::DescribeMarks;

// What the state machine makes of the bytes, fed in one piece.
void ReadByMachine(cRtf& doc, std::string_view bytes, const MarkerChars& markers) {
  RtfReader reader(doc, markers, bytes.size());
  reader.Read(bytes);
  reader.Finish();
}

// The bytes as the one-thread load holds them: with room for one more.
std::string HeldBytes(std::string_view bytes) {
  std::string held;
  // Reserving first matters: a string made straight from the bytes may have no spare room, and
  // adding a final paragraph end would then move it to a new buffer.
  held.reserve(bytes.size() + 1);
  held = bytes;
  return held;
}

void ExpectSameDocument(const cRtf& doc, const cRtf& expected, const std::string& where) {
  EXPECT_EQ(doc.text, expected.text) << where;
  EXPECT_EQ(DescribeMarks(doc), DescribeMarks(expected)) << where;
  EXPECT_EQ(DescribeLines(doc), DescribeLines(expected)) << where;
  // The loop below indexes both lists, so a differing count must end the helper here. The calling
  // test goes on all the same.
  ASSERT_EQ(doc.notes.size(), expected.notes.size()) << where;
  for (std::size_t i = 0; i < doc.notes.size(); ++i) {
    EXPECT_EQ(doc.notes[i].text, expected.notes[i].text) << where;
    EXPECT_EQ(doc.notes[i].page, expected.notes[i].page) << where;
  }
}

// Bytes drawn from those that mean something to a plain text, and letters,
// with line feeds now dense, now rare, so that regions come empty, without
// a line feed, or starting with a marker.
std::string RandomPlainText(std::mt19937& random, const MarkerChars& markers) {
  // The length of 6 is given because the NUL in third place would otherwise end the string.
  const std::string special = std::string("\r\n\0{}=", 6) + static_cast<char>(markers.page) +
                              static_cast<char>(markers.recto) + static_cast<char>(markers.verso) +
                              static_cast<char>(markers.glyph) + static_cast<char>(markers.note) + "\xE9";
  // One byte in 2 up to one in 201 is made a line feed here. Of the others, a quarter come from
  // `special` and the rest are small letters.
  const unsigned feedOdds = 2 + random() % 200;
  std::string text(random() % 3000, 'a');
  for (char& c : text) {
    if (random() % feedOdds == 0) {
      c = '\n';
    } else if (random() % 4 == 0) {
      c = special[random() % special.size()];
    } else {
      c = static_cast<char>('a' + random() % 26);
    }
  }
  return text;
}

TEST(PlainTextReader, ReadsAsTheStateMachineDoesAtAnyThreadCountAndRegionSize) {
  std::mt19937 random(11);
  for (int round = 0; round < 100; ++round) {
    MarkerChars markers;
    // Letters as markers turn up all over the random text, so marks come thick and a region often
    // starts with one.
    if (round % 3 == 1) markers = {'p', 'r', 'v', 'g', 'n'};
    // Markers that the reader takes for something else first.
    if (round % 3 == 2) markers = {'\n', '{', 'v', '\r', 'n'};
    const std::string input = RandomPlainText(random, markers);
    cRtf expected;
    // Made once a round: the result may not depend on the threads or the region size.
    ReadByMachine(expected, input, markers);
    for (const int threads : {1, 2, 7}) {
      // A smallest region of one byte lets even a very short text be shared out among the threads.
      for (const std::size_t smallestRegion : {std::size_t{1}, std::size_t{64}, kSmallestPlainTextRegion}) {
        cRtf doc;
        ASSERT_TRUE(ReadPlainText(doc, input, markers, threads, smallestRegion));
        // The seed is fixed, so the round named here has the same input on the next run.
        const std::string where = "round " + std::to_string(round) + ", " + std::to_string(threads) + " threads, " +
                                  "regions of " + std::to_string(smallestRegion);
        ASSERT_EQ(doc.text, expected.text) << where;
        ASSERT_EQ(DescribeMarks(doc), DescribeMarks(expected)) << where;
        ASSERT_EQ(DescribeLines(doc), DescribeLines(expected)) << where;
        ASSERT_TRUE(doc.notes.empty()) << where;
      }
    }
    // A copy, since reading in place uses up the string and `input` is still the reference.
    std::string held = HeldBytes(input);
    cRtf inPlace;
    ASSERT_TRUE(ReadPlainTextInPlace(inPlace, held, markers));
    ExpectSameDocument(inPlace, expected, "round " + std::to_string(round) + " in place");
    ASSERT_TRUE(inPlace.notes.empty());
    ASSERT_TRUE(held.empty());
  }
}

struct HeldCase {
  const char* what;
  std::string bytes;
  // A backslash leaves the bytes to RtfReader, as they came.
  bool backslash;
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.what; }

class ReadsInPlace : public ::testing::TestWithParam<HeldCase> {};

TEST_P(ReadsInPlace, AsTheStateMachineDoes) {
  const MarkerChars markers;
  const std::string& input = GetParam().bytes;
  cRtf expected;
  ReadByMachine(expected, input, markers);

  std::string held = HeldBytes(input);
  cRtf inPlace;
  // True means the bytes were read and taken over; false means they were refused because of a
  // backslash.
  EXPECT_EQ(ReadPlainTextInPlace(inPlace, held, markers), !GetParam().backslash);
  if (GetParam().backslash) {
    // Refused bytes must be as they came, down to the carriage returns and braces ahead of a late
    // backslash, because RtfReader still has to read them.
    EXPECT_EQ(held, input);
  } else {
    EXPECT_TRUE(held.empty());
    ExpectSameDocument(inPlace, expected, "plain text in place");
  }

  cRtf viaDocument;
  // Takes any bytes, so the same document is expected with or without a backslash.
  ReadDocumentInPlace(viaDocument, HeldBytes(input), markers);
  ExpectSameDocument(viaDocument, expected, "document in place");
}

// Strings holding NUL state their length, or they would end at the first one. The long runs of
// letters have nothing to drop, and one case consists of dropped bytes alone. The late backslash
// comes after more than 3000 bytes that look like plain text.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ReadsInPlace,
    ::testing::Values(HeldCase{"CR LF", "un\r\ndeux\r\n\r\ntrois", false}, HeldCase{"a lone CR", "un\rdeux\r", false},
                      HeldCase{"NUL", std::string("a\0b\0\0\nc", 7), false}, HeldCase{"braces", "{a}{{b}\n}c{", false},
                      HeldCase{"markers", "\xB1 un \xF2 deux\r\n\xBE trois \xAD= quatre \xB9\n\xB1", false},
                      HeldCase{"no byte dropped", std::string(3000, 'a') + "\n" + std::string(3000, 'b'), false},
                      HeldCase{"only dropped bytes", std::string("\r\0{}\r}{", 7), false}, HeldCase{"empty", "", false},
                      HeldCase{"a backslash late in the file",
                               std::string(3000, 'a') + "\r\n{b}\r\n\xB1 c\\par d{\\footnote n}\r\n", true},
                      HeldCase{"a backslash alone", "\\", true}));

TEST(PlainTextReader, TheBytesInPlaceBecomeTheTextWithoutASecondBuffer) {
  // Dropped bytes first, nothing dropped then; a final paragraph end in
  // the room of one more byte.
  for (const std::string& input : {"\r\n{" + std::string(5000, 'a'), std::string(5000, 'a')}) {
    std::string held = HeldBytes(input);
    // Noted before the call, as `held` gives its buffer away. At 5000 bytes the text lies on the
    // heap, not inside the string object, so the address can survive the hand-over.
    const char* const where = held.data();
    cRtf doc;
    ASSERT_TRUE(ReadPlainTextInPlace(doc, held, MarkerChars{}));
    // As void pointers a failure prints the two addresses; char pointers would be printed as text,
    // and the old buffer may be gone by then.
    EXPECT_EQ(static_cast<const void*>(doc.text.data()), static_cast<const void*>(where));
    // Only the first input is longer than 5000. Its carriage return and brace are dropped and its
    // line feed stays at the front.
    EXPECT_EQ(doc.text, (input.size() > 5000 ? "\n" : "") + std::string(5000, 'a') + "\n");
  }
}

TEST(PlainTextReader, LeavesABackslashToTheStateMachine) {
  // The backslash is byte 1001 of 1008, so nearly everything before it reads as plain text.
  const std::string input = std::string(500, 'a') + "\n" + std::string(500, 'b') + "\\par c\n";
  for (const int threads : {1, 3}) {
    cRtf doc;
    EXPECT_FALSE(ReadPlainText(doc, input, MarkerChars{}, threads, 16)) << threads << " threads";
  }
  cRtf viaDocument;
  // Given the same bytes and three threads, ReadDocument must still arrive at RtfReader's text and
  // lines.
  ReadDocument(viaDocument, input, MarkerChars{}, 3);
  cRtf expected;
  ReadByMachine(expected, input, MarkerChars{});
  EXPECT_EQ(viaDocument.text, expected.text);
  EXPECT_EQ(DescribeLines(viaDocument), DescribeLines(expected));
}

TEST(PlainTextReader, StartsTheDocumentAfresh) {
  cRtf doc;
  // Leaves text, a note and an RTF-coded character in `doc`; the second read must clear out what
  // the first one put there.
  ReadByMachine(doc, "{\\rtf1 a{\\footnote n}\\'b1 b}", MarkerChars{});
  ASSERT_TRUE(ReadPlainText(doc, "=x\n", MarkerChars{}, 2, 1));
  // The input's own line feed is followed by the paragraph end that closes the document.
  EXPECT_EQ(doc.text, "=x\n\n");
  EXPECT_EQ(DescribeMarks(doc), "f1r@0 p1@0");
  // A line end takes two view positions though it is one character of the text: the first line
  // covers 0 and 1, its end 2 and 3, and the empty last line starts at 4.
  EXPECT_EQ(DescribeLines(doc), "0+2 4+0");
  EXPECT_TRUE(doc.notes.empty());
}

}  // namespace
}  // namespace varlo
