/*
 * Checks how the text of a rules file fills a RuleTables. A header in brackets decides how the
 * lines below it are read, up to the next header. Many tests feed a single line through
 * RulesFromText and compare the result with the defaults, so that a side effect on another table
 * shows up too. The others call LoadRules on real files, where a load that succeeds starts from
 * the defaults and one that fails changes nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/language_tables.h"
#include "orthography/rules_file.h"
#include "orthography/rules_text.h"
#include "support/file_bytes.h"
#include "support/recording_sink.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

using test::RulesFromText;
using namespace std::string_literals;

// Ends with a slash because file names are appended directly; on its own it names a folder, which
// serves below as a path that cannot be read.
const std::string kFixtures = std::string(VARLO_FIXTURES_DIR) + "/orthography/";

// The order here fixes the slots used by DefaultMarkersWith: 0 is page and 4 is note.
std::array<int, 5> MarkersOf(const MarkerChars& m) { return {m.page, m.recto, m.verso, m.glyph, m.note}; }

constexpr std::array<int, 5> kDefaultMarkers = {0xB1, 0xF2, 0xBE, 0xAD, 0xB9};

// The slot must be 0 to 4, as the index is not checked. The change is made on a copy, so the
// constant stays as it is.
std::array<int, 5> DefaultMarkersWith(int slot, int value) {
  std::array<int, 5> markers = kDefaultMarkers;
  markers[slot] = value;
  return markers;
}

// By default a byte below 32 maps to 0, a to z map to capitals, and all others, 0xE9 included, map
// to themselves. The substitution table starts out equal to the upper table. Every byte is a
// Letter, even the blank, until a separator line says otherwise.
void ExpectDefaultTables(const RuleTables& t) {
  for (int b = 0; b < 256; ++b) {
    int upper = b < 32 ? 0 : b;
    if (b >= 'a' && b <= 'z') upper = b - 32;
    EXPECT_EQ(t.upperTable[b], upper) << "byte " << b;
    EXPECT_EQ(t.substitutionTable[b], upper) << "byte " << b;
    EXPECT_EQ(t.charClass[b], Letter) << "byte " << b;
  }
  EXPECT_TRUE(t.vowelSet.none());
  EXPECT_TRUE(t.consonantSet.none());
  EXPECT_TRUE(t.substitutionPairs.empty());
  EXPECT_TRUE(t.filterLines.empty());
  EXPECT_EQ(MarkersOf(t.markers), kDefaultMarkers);
}

// The pair is checked before the reset to prove that the text took effect; otherwise the reset
// could pass on tables that were never changed. Fresh tables and an empty text must give the same
// state.
TEST(RulesFile, ResetRulesRestoresEveryDefault) {
  RuleTables t = RulesFromText(
      "P=|\n[Uppers]\n0xe9=0xc9\n[Separators]\n32=2\n[Substitutions]\nPH=F\nY=\n"
      "[Vowels]\nAE\n[Consonants]\nB\n[Filters]\nA:Avec=^PRE\n");
  ASSERT_EQ(t.substitutionPairs.size(), 1u);
  ResetRules(t);
  ExpectDefaultTables(t);
  ExpectDefaultTables(RuleTables{});
  ExpectDefaultTables(RulesFromText(""));
}

// The name may be any beginning of a marker's word, in the same case. "Gl" finds glyph, and an
// empty name begins every word and so takes the first, page. "Pages" is longer than "Page" and
// matches nothing. Values may be a character, three decimal digits as in 035 for '#', or
// hexadecimal as in 0x7c for '|'. In "N==" the second '=' is the value.
TEST(RulesFile, MarkerLinesChooseTheFirstWordTheirNameBegins) {
  struct Case {
    std::string line;
    std::array<int, 5> markers;
  };
  const Case cases[] = {
      {"P=|", DefaultMarkersWith(0, '|')},
      {"Page=0x7c", DefaultMarkersWith(0, '|')},
      {"=|", DefaultMarkersWith(0, '|')},
      {"R=035", DefaultMarkersWith(1, '#')},
      {"Verso=V", DefaultMarkersWith(2, 'V')},
      {"Gl=*", DefaultMarkersWith(3, '*')},
      {"Note=*", DefaultMarkersWith(4, '*')},
      {"N==", DefaultMarkersWith(4, '=')},
      {"Glyph=", kDefaultMarkers},
      {"Note=0", kDefaultMarkers},
      {"Page=0x", kDefaultMarkers},
      {"Pages=|", kDefaultMarkers},
      {"page=|", kDefaultMarkers},
      {"Folio=|", kDefaultMarkers},
      {"P|", kDefaultMarkers},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MarkersOf(RulesFromText("[Markers]\n" + c.line + "\n").markers), c.markers) << c.line;
  }
}

// Both an explicit 0 and a missing value count as zero. One warning covers the whole file and
// names the markers in the order of their lines, while the good Page line still takes effect.
TEST(RulesFile, AMarkerOfValueZeroKeepsItsDefaultWithAWarning) {
  const test::TempFolder folder;
  const std::string path = (folder.Path() / "zero.rul").string();
  test::WriteFileBytes(path, "[Markers]\nNote=0\nGlyph=\nPage=|\n");
  RuleTables t;
  test::RecordingSink sink;
  ASSERT_TRUE(LoadRules(t, path, LanguageTables{}, sink));
  EXPECT_EQ(MarkersOf(t.markers), DefaultMarkersWith(0, '|'));
  ASSERT_EQ(sink.warnings.size(), 1u);
  // The literal is split after \xE9 because the 'f' that follows is a hexadecimal digit and would
  // be taken into the escape.
  EXPECT_EQ(sink.warnings[0], path +
                                  "\nUn marqueur de valeur 0 reprend sa valeur par d\xE9"
                                  "faut : Note, Glyph");

  test::WriteFileBytes(path, "[Markers]\nPage=|\n");
  ASSERT_TRUE(LoadRules(t, path, LanguageTables{}, sink));
  // The sink is reused, so a count still at 1 shows that the second load gave no warning.
  EXPECT_EQ(sink.warnings.size(), 1u);
}

// Only classes 1 to 4 are taken; 0, 5 or nothing leaves the byte a Letter. Of the value "12" only
// the first digit counts, so the apostrophe, 39, gets class 1. In "32 =2" the blank makes the left
// side something other than a code, and the line is ignored. A byte of value 0 cannot be given a
// class.
TEST(RulesFile, SeparatorLinesSetClassesOneToFour) {
  struct Case {
    std::string line;
    int byte;
    int charClass;
  };
  const Case cases[] = {
      {"32=2", ' ', WordSeparator},
      {" =2", ' ', WordSeparator},
      {"-=1", '-', Symbol},
      {"0x2e=3", '.', SentenceSeparator},
      {"10=4", '\n', ParagraphSeparator},
      {"39=12", '\'', Symbol},
      {"32=5", ' ', Letter},
      {"32=0", ' ', Letter},
      {"32=", ' ', Letter},
      {"32 =2", ' ', Letter},
      {"32", ' ', Letter},
      {"0=2", 0, Letter},
      {"0x=2", 0, Letter},
  };
  for (const Case& c : cases) {
    const RuleTables t = RulesFromText("[Separators]\n" + c.line + "\n");
    EXPECT_EQ(t.charClass[c.byte], c.charClass) << c.line;
    // Counting the changed entries over all 256 bytes shows that the line touched its own byte and
    // no other.
    int changed = 0;
    for (int b = 0; b < 256; ++b) changed += t.charClass[b] != Letter;
    EXPECT_EQ(changed, c.charClass == Letter ? 0 : 1) << c.line;
  }
}

// The left side must be a single character or code of at least 32, so "31=A" and "ab=c" change
// nothing. An empty right side is not ignored: "a=" stores 0. The substitution table must keep its
// own defaults and not follow the new capitals.
TEST(RulesFile, UpperLinesMapPrintableCharacters) {
  struct Case {
    std::string line;
    int byte;
    int upper;
  };
  const Case cases[] = {
      {"0x61=a", 'a', 'a'}, {"\xE9=\xC9", 0xE9, 0xC9}, {"233=201", 0xE9, 0xC9},
      {"a=", 'a', 0},       {"32=_", ' ', '_'},        {"31=A", 31, 0},
      {"9=A", 9, 0},        {"a", 'a', 'A'},           {"ab=c", 'a', 'A'},
  };
  for (const Case& c : cases) {
    const RuleTables t = RulesFromText("[Uppers]\n" + c.line + "\n");
    EXPECT_EQ(t.upperTable[c.byte], c.upper) << c.line;
    EXPECT_EQ(t.substitutionTable, RuleTables{}.substitutionTable) << c.line;
  }
}

TEST(RulesFile, OnlyTheUppersTableChangesUnderUppers) {
  const RuleTables t = RulesFromText("[Uppers]\n0x61=a\n");
  RuleTables expected;
  expected.upperTable['a'] = 'a';
  EXPECT_EQ(t.upperTable, expected.upperTable);
  EXPECT_EQ(t.substitutionTable, expected.substitutionTable);
  EXPECT_EQ(t.charClass, expected.charClass);
  EXPECT_EQ(MarkersOf(t.markers), kDefaultMarkers);
}

// A single character on the left goes into the table and never makes a pair. Only the first
// character on the right is used, so "A=BC" gives B, and "Y=" stores 0.
TEST(RulesFile, OneCharacterSubstitutionsFillTheTable) {
  struct Case {
    std::string line;
    int byte;
    int replacement;
  };
  const Case cases[] = {
      {"\xC9=E", 0xC9, 'E'}, {"Y=", 'Y', 0}, {"A=BC", 'A', 'B'}, {"0x41=0x42", 'A', 'B'}, {"A==", 'A', '='},
  };
  for (const Case& c : cases) {
    const RuleTables t = RulesFromText("[Substitutions]\n" + c.line + "\n");
    EXPECT_EQ(t.substitutionTable[c.byte], c.replacement) << c.line;
    EXPECT_TRUE(t.substitutionPairs.empty()) << c.line;
  }
}

TEST(RulesFile, LongerSubstitutionsBecomePairsInFileOrder) {
  const RuleTables t = RulesFromText("[Substitutions]\nPH=F\nAB=\nOEU=E\n0x500x48=70\nABC=X==Y\nph=f\nPH\n=X\n");
  struct Expected {
    std::string from;
    std::string to;
  };
  const Expected expected[] = {
      {"PH", "F"}, {"AB", ""}, {"OEU", "E"}, {"PH", "F"}, {"ABC", "X=="}, {"ph", "f"},
  };
  // Stops the test here if the sizes differ, since the loop reads both lists by the same index.
  ASSERT_EQ(t.substitutionPairs.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(t.substitutionPairs[i].from, expected[i].from) << "pair " << i;
    EXPECT_EQ(t.substitutionPairs[i].to, expected[i].to) << "pair " << i;
  }
  EXPECT_EQ(t.substitutionTable, RuleTables{}.substitutionTable);
}

// Each item on the line is marked, the blank in "A E" included, and 065066 is read as the two
// codes 65 and 66. A line must mark only the set of its own section.
TEST(RulesFile, VowelAndConsonantLinesMarkEveryItem) {
  struct Case {
    std::string line;
    std::string marked;
  };
  // The last row's string is built with its length, 3, because its first byte is NUL and a plain
  // literal would come out empty.
  const Case cases[] = {
      {"AEIOU", "AEIOU"},
      {"A E", "A E"},
      {"065066", "AB"},
      {"0xC9", std::string("\0C\x09", 3)},
  };
  for (const Case& c : cases) {
    const RuleTables vowels = RulesFromText("[Vowels]\n" + c.line + "\n");
    const RuleTables consonants = RulesFromText("[Consonants]\n" + c.line + "\n");
    std::bitset<256> expected;
    // The cast is needed where char is signed: a byte above 127 would become a huge index, and set
    // would throw.
    for (char m : c.marked) expected.set(static_cast<unsigned char>(m));
    EXPECT_EQ(vowels.vowelSet, expected) << c.line;
    EXPECT_TRUE(vowels.consonantSet.none()) << c.line;
    EXPECT_EQ(consonants.consonantSet, expected) << c.line;
    EXPECT_TRUE(consonants.vowelSet.none()) << c.line;
  }
}

// Only the line end is removed. The blank at the end of "B:Sans = X " stays, and a line without a
// colon is kept as well.
TEST(RulesFile, FilterLinesAreKeptAsWritten) {
  const RuleTables t = RulesFromText("[Filters]\r\nA:Avec=^PRE,MENT$\r\nB:Sans = X \r\nno colon\n");
  const std::vector<std::string> expected = {"A:Avec=^PRE,MENT$", "B:Sans = X ", "no colon"};
  EXPECT_EQ(t.filterLines, expected);
}

// The same kind of line means something else under a header: "R=#" below Uppers is no marker line,
// so recto keeps 0xF2.
TEST(RulesFile, LinesBeforeTheFirstHeaderAreMarkerLines) {
  const RuleTables t = RulesFromText("P=|\n[Uppers]\nR=#\n");
  EXPECT_EQ(t.markers.page, '|');
  EXPECT_EQ(t.markers.recto, 0xF2);
}

// A header must match exactly: a trailing blank, another case or a lone bracket makes it unknown.
// It still ends the section before it, so "P=|" is not read as a marker although Markers was open.
// The next known header resumes reading.
TEST(RulesFile, UnrecognisedHeadersIgnoreTheirLinesUpToTheNextHeader) {
  struct Case {
    std::string header;
  };
  const Case cases[] = {{"[Uppers] "}, {"[uppers]"}, {"[Genor]"}, {"[Other]"}, {"["}};
  for (const Case& c : cases) {
    const RuleTables t = RulesFromText("[Markers]\n" + c.header + "\n0x61=a\nP=|\n[Separators]\n32=2\n");
    EXPECT_EQ(t.upperTable['a'], 'A') << c.header;
    EXPECT_EQ(t.markers.page, 0xB1) << c.header;
    EXPECT_EQ(t.charClass[' '], WordSeparator) << c.header;
  }
}

// What is left to mark is "A " with its blank. The B stands after a carriage return at the start
// of its line, so that line counts as empty and B is not marked.
TEST(RulesFile, CommentsEmptyLinesAndLineEndsAreSkipped) {
  const RuleTables t = RulesFromText("; a comment\r\n\r\n\n[Vowels]\r\n;AEIOU\r\nA \r\n\rB\n");
  std::bitset<256> expected;
  expected.set('A');
  expected.set(' ');
  EXPECT_EQ(t.vowelSet, expected);
}

TEST(RulesFile, ALineEndsAtItsFirstCarriageReturnOrNul) {
  // The s suffix takes the length from the literal, so the bytes after the NUL do reach the
  // reader; a plain C string would end there and test nothing.
  const RuleTables t = RulesFromText("P=|\rR=#\n[Filters]\nA:x=AB\0CD\n"s);
  EXPECT_EQ(t.markers.page, '|');
  EXPECT_EQ(t.markers.recto, 0xF2);
  EXPECT_EQ(t.filterLines, std::vector<std::string>{"A:x=AB"});
}

TEST(RulesFile, TheLastLineIsReadWithoutALineEnd) {
  EXPECT_EQ(RulesFromText("[Markers]\r\nP=|").markers.page, '|');
  EXPECT_EQ(RulesFromText("[Uppers]\n0x61=a").upperTable['a'], 'a');
}

// A line of 127 + 73 = 200 bytes gives two filter lines, as if it had been broken after byte 127.
// A line of 126 bytes fits in one piece together with the start of its line end.
TEST(RulesFile, LongLinesAreReadInPiecesOf127Bytes) {
  const std::string a127(127, 'a');
  const std::string b73(73, 'b');
  {
    const RuleTables t = RulesFromText("[Filters]\n" + a127 + b73 + "\r\nZ:z=Z");
    const std::vector<std::string> expected = {a127, b73, "Z:z=Z"};
    EXPECT_EQ(t.filterLines, expected);
  }
  {
    // The line end after exactly 127 bytes is a piece of its own, and empty.
    const RuleTables t = RulesFromText("[Filters]\n" + a127 + "\r\n" + a127.substr(1) + "\r\n");
    const std::vector<std::string> expected = {a127, a127.substr(1)};
    EXPECT_EQ(t.filterLines, expected);
  }
  {
    // What follows the first 127 bytes is read as a line of its own.
    const RuleTables t = RulesFromText("[Markers]\n" + a127 + "P=|\n");
    EXPECT_EQ(t.markers.page, '|');
  }
}

TEST(RulesFile, LoadsAFileWithWindowsLineEnds) {
  RuleTables t;
  ASSERT_TRUE(LoadRules(t, kFixtures + "sections.rul"));
  EXPECT_EQ(t.markers.page, '|');
  EXPECT_EQ(t.markers.note, '*');
  EXPECT_EQ(t.charClass[' '], WordSeparator);
  EXPECT_EQ(t.charClass['-'], Symbol);
  EXPECT_EQ(t.charClass['.'], SentenceSeparator);
  EXPECT_EQ(t.upperTable[0xE9], 0xC9);
  EXPECT_EQ(t.upperTable['b'], 'B');  // under a header with a trailing space
  EXPECT_EQ(t.substitutionTable[0xC9], 'E');
  ASSERT_EQ(t.substitutionPairs.size(), 1u);
  EXPECT_EQ(t.substitutionPairs[0].from, "PH");
  EXPECT_EQ(t.substitutionPairs[0].to, "F");
  EXPECT_TRUE(t.vowelSet.test('A') && t.vowelSet.test('E'));
  // With A and E already found, a count of 2 rules out any stray byte, such as a carriage return
  // from the line ends.
  EXPECT_EQ(t.vowelSet.count(), 2u);
  // The [Genor] lines are not filters; the last line has no line end.
  const std::vector<std::string> filters = {"A:Avec=^PRE,MENT$", "M:Mots=MENT"};
  EXPECT_EQ(t.filterLines, filters);
}

// Covers a missing file and a folder given as a file. The tables are filled beforehand, so a reset
// made before the failure was noticed would show.
TEST(RulesFile, AFileThatCannotBeReadChangesNothing) {
  for (const std::string& path : {kFixtures + "missing.rul", kFixtures}) {
    RuleTables t = RulesFromText("P=|\n[Substitutions]\nPH=F\n");
    EXPECT_FALSE(LoadRules(t, path)) << path;
    EXPECT_EQ(t.markers.page, '|') << path;
    EXPECT_EQ(t.substitutionPairs.size(), 1u) << path;
  }
}

// Nothing set before the load survives it: recto is back at its default, and the one pair and two
// filters are those of the file, not added to the old ones.
TEST(RulesFile, ASuccessfulLoadStartsFromTheDefaults) {
  RuleTables t = RulesFromText("R=#\n[Substitutions]\nOE=E\n[Filters]\nX:x=X\n");
  ASSERT_TRUE(LoadRules(t, kFixtures + "sections.rul"));
  EXPECT_EQ(t.markers.recto, 0xF2);
  EXPECT_EQ(t.substitutionPairs.size(), 1u);
  EXPECT_EQ(t.filterLines.size(), 2u);
}

}  // namespace
}  // namespace varlo
