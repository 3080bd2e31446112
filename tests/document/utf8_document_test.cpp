// Documents saved as UTF-8 are read into code page 1252; documents in the
// code page are never taken for UTF-8.
#include "document/utf8_document.h"

#include <gtest/gtest.h>

#include <string>

#include "document/rtf_document.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

struct Loaded {
  std::string text;
  std::int64_t replaced = 0;
};

// Goes through a real file because Load takes a path; the folder object lives until the return,
// after Load is done with the file. EXPECT_EQ is used since ASSERT_EQ cannot stand in a function
// that returns a value.
Loaded LoadBytes(const std::string& bytes) {
  const test::TempFolder folder;
  const std::string path = (folder.Path() / "doc.rtf").string();
  test::WriteFileBytes(path, bytes);
  cRtf doc;
  EXPECT_EQ(doc.Load(path, MarkerChars{}), LoadStatus::Loaded);
  return {doc.text, doc.replacedCharacters};
}

struct Utf8Case {
  const char* what;
  std::string bytes;
  std::string text;
  // Characters that code page 1252 lacks, each read as one question mark. In the first case e
  // acute and the euro sign convert, the check mark and the arrow do not, so 2.
  std::int64_t replaced;
};

// GoogleTest finds this overload by argument-dependent lookup and shows a failing case by its
// description instead of the struct's raw bytes.
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.what; }

class ReadsEncoding : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(ReadsEncoding, IntoTheCodePage) {
  const Loaded loaded = LoadBytes(GetParam().bytes);
  EXPECT_EQ(loaded.text, GetParam().text);
  EXPECT_EQ(loaded.replaced, GetParam().replaced);
}

// Expected texts end in a line feed that the input lacks. One bad sequence settles the whole file:
// the valid C3 A9 in front of it then stays two bytes. Literals are split where the next letter is
// a hexadecimal digit, which the escape before it would otherwise take in.
INSTANTIATE_TEST_SUITE_P(
    Documents, ReadsEncoding,
    ::testing::Values(Utf8Case{"UTF-8 text becomes code page 1252, what it lacks ?",
                               "caf\xC3\xA9 \xE2\x82\xAC \xE2\x9C\x93 \xE2\x86\x92", "caf\xE9 \x80 ? ?\n", 2},
                      Utf8Case{"the long s is an s, not a replacement", "\xC5\xBFoit", "soit\n", 0},
                      Utf8Case{"a byte-order mark alone makes UTF-8, and is dropped",
                               "\xEF\xBB\xBF"
                               "abc",
                               "abc\n", 0},
                      Utf8Case{"markers in UTF-8 make their marks' characters",
                               "\xC2\xB1\xC3\xB2"
                               "a",
                               "\xB1\xF2"
                               "a\n",
                               0},
                      Utf8Case{"RTF saved as UTF-8", "{\\rtf1 rivi\xC3\xA8re\\par}", "rivi\xE8re\n\n", 0},
                      Utf8Case{"code page 1252 holding \"\xC3\xA9\" and another accent stays code page 1252",
                               "caf\xC3\xA9 tr\xE8s", "caf\xC3\xA9 tr\xE8s\n", 0},
                      Utf8Case{"a sequence cut at the end is no UTF-8", "caf\xC3\xA9 \xC3", "caf\xC3\xA9 \xC3\n", 0},
                      Utf8Case{"an overlong form is no UTF-8", "a\xC3\xA9\xC0\xAF", "a\xC3\xA9\xC0\xAF\n", 0},
                      Utf8Case{"a surrogate is no UTF-8", "a\xC3\xA9\xED\xA0\x80", "a\xC3\xA9\xED\xA0\x80\n", 0},
                      Utf8Case{"plain ASCII is read as it is", "abc", "abc\n", 0}));

TEST(Utf8Document, ASequenceAcrossTwoReadsIsOneCharacter) {
  // C3 falls at offset 65535 and A9 at 65536, so the pair lies across the 64 KiB boundary.
  std::string bytes(65535, 'a');
  bytes += "\xC3\xA9\xE2\x82\xAC";
  const Loaded loaded = LoadBytes(bytes);
  EXPECT_EQ(loaded.text, std::string(65535, 'a') + "\xE9\x80\n");
  EXPECT_EQ(loaded.replaced, 0);
}

TEST(Utf8Document, TheDecoderTakesPiecesOfAnySize) {
  const std::string bytes =
      "\xEF\xBB\xBF"
      "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80x";
  // The 13 bytes give 14 cuts; the first and the last feed one empty piece.
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    // Each cut needs a fresh decoder, as it carries an unfinished sequence or part of the
    // byte-order mark from one Feed to the next.
    Utf8Decoder decoder;
    std::string out;
    decoder.Feed(std::string_view(bytes).substr(0, cut), out);
    decoder.Feed(std::string_view(bytes).substr(cut), out);
    EXPECT_EQ(out, "\xE9\x80?x") << "cut at " << cut;
    EXPECT_EQ(decoder.replaced(), 1) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace varlo
