// Cutting a text into regions at paragraph separators, the line breaks
// before each, and the rules under which regions scan alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scan_helpers.h"
#include "search/region_split.h"

namespace varlo::test {
namespace {

TEST(RegionSplit, CutsJustAfterTheFirstParagraphSeparatorOfEachShare) {
  const RuleTables tables = TestRules();
  struct Case {
    std::string text;
    std::size_t count;
    std::vector<TextRegion> expected;
  };
  const Case cases[] = {
      {"", 4, {{0, 0, 0}}},
      {"ab\ncd\nef\ngh", 1, {{0, 11, 0}}},
      // Shares of 2 bytes: each cut at the next line feed from there.
      {"ab\ncd\nef\ngh", 4, {{0, 3, 0}, {3, 6, 0}, {6, 9, 0}, {9, 11, 0}}},
      {"abcdefgh\nij", 4, {{0, 9, 0}, {9, 11, 0}}},
      // A separator as the last byte leaves no empty region after it.
      {"abcdefgh\n", 2, {{0, 9, 0}}},
      // Sentence separators and line breaks that end no paragraph cut nothing.
      {"ab. cd.\ref.", 3, {{0, 11, 0}}},
      // A share that ends on a separator cuts at the next one.
      {"\n\n\n\n", 4, {{0, 2, 0}, {2, 3, 0}, {3, 4, 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitAtParagraphs(c.text, tables, c.count), c.expected) << c.text;
}

TEST(RegionSplit, RegionsCountTheLineBreaksBeforeThem) {
  const RuleTables tables = TestRules();
  const std::string text = "a\rb\n\r\rc\nd\r\ne\nf";
  EXPECT_EQ(RegionsFor(text, tables, 3, {4, 1}),
            (std::vector<TextRegion>{{0, 4, 0}, {4, 8, 2}, {8, 11, 5}, {11, 13, 7}, {13, 14, 8}}));
}

TEST(RegionSplit, SmallTextsAndOneThreadStayWhole) {
  const RuleTables tables = TestRules();
  const std::string text = "ab\ncd\nef\ngh";
  const std::vector<TextRegion> whole{{0, text.size(), 0}};
  EXPECT_EQ(RegionsFor(text, tables, 8, {4, text.size() + 1}), whole);
  EXPECT_EQ(RegionsFor(text, tables, 1, {1, 1}), whole);
  EXPECT_EQ(RegionsFor(text, tables, 8, {4, text.size() / 2}).size(), 2u);
}

TEST(RegionSplit, SubstitutionsThatMayRunPastTheirLettersKeepTheTextWhole) {
  struct Case {
    const char* from;
    const char* to;
    bool alike;
  };
  const Case cases[] = {
      {"PH", "F", true},
      {"OEU", "EU", true},
      {"P-H", "F", false},  // '-' is a symbol: the pair runs on past the H
      {"P.", "P", false},   // a sentence separator
      {"P H", "F", false},  // a word separator
      {"P\n", "P", true},   // a line feed has no upper-case form: the pair never matches
      {"PH", "FFF", false},  // a replacement that outlasts its `from`
  };
  for (const Case& c : cases) {
    RuleTables tables = TestRules();
    tables.substitutionPairs = {{c.from, c.to}};
    IndexSubstitutionPairs(tables);
    for (const Orthography orthography :
         {Orthography::Identical, Orthography::Upper, Orthography::Modified, Orthography::Generated}) {
      SearchRequest request;
      request.SetOrthography(orthography);
      const bool substitutes = orthography == Orthography::Modified || orthography == Orthography::Generated;
      EXPECT_EQ(RegionsScanAlike(request, tables), c.alike || !substitutes) << c.from << ' ' << int(orthography);
    }
  }
}

}  // namespace
}  // namespace varlo::test
