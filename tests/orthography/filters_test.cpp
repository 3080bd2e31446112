/*
 * Checks how a filter line is turned into patterns with anchors, and how a list of such patterns
 * accepts or refuses a word. FiltersOf parses one line into a fresh list, and Accepts tries that
 * list on a whole string. The tests of word bounds call FilterAccepts directly, with a length
 * shorter than the text, to see where the reading stops. A non-empty list accepts a word as soon
 * as one of its patterns matches.
 */
#include <gtest/gtest.h>

#include <string>

#include "orthography/filters.h"
#include "orthography/rules_text.h"

namespace varlo {
namespace {

using test::RulesFromText;

// The pattern holds the bytes left once the anchor signs are taken off, so "^PRE" is expected as
// "PRE" with AnchorStart.
struct PatternCase {
  std::string pattern;
  Anchor anchor;
};

cFilterList FiltersOf(std::string_view line) {
  cFilterList list;
  AddFilterPatterns(list, line);
  return list;
}

// The text is cut at commas, then each piece loses a leading '^' and a trailing '$'. The signs
// count only at their own end, so "$AB^" stays whole and has no anchor. Pieces that are empty or
// hold nothing but signs add no pattern, and neither does a line without '='. A later '=' belongs
// to the pattern, as in "A=B".
TEST(FilterPatterns, SplitsTheTextAfterTheFirstEqualsSign) {
  struct Case {
    std::string line;
    std::vector<PatternCase> filters;
  };
  const Case cases[] = {
      {"A:Avec=^PRE,MENT$", {{"PRE", AnchorStart}, {"MENT", AnchorEnd}}},
      {"B:Mot=^AB$", {{"AB", AnchorBoth}}},
      {"C:Dans=AB", {{"AB", AnchorNone}}},
      {"D:x=,AB,,C d", {{"AB", AnchorNone}, {"C d", AnchorNone}}},
      {"E:x=a^b$", {{"a^b", AnchorEnd}}},
      {"F:x=$AB^", {{"$AB^", AnchorNone}}},
      {"G:x=A=B", {{"A=B", AnchorNone}}},
      {"H:x=^,$,^$", {}},
      {"I:x=", {}},
      {"J:x", {}},
  };
  for (const Case& c : cases) {
    const cFilterList list = FiltersOf(c.line);
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(list.size(), c.filters.size()) << c.line;
    for (std::size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i].pattern, c.filters[i].pattern) << c.line << " #" << i;
      EXPECT_EQ(list[i].anchor, c.filters[i].anchor) << c.line << " #" << i;
    }
  }
}

// Parsing adds to the list it is given: one pattern from the first line and two from the second
// make three. A caller that wants a new filter must clear the list first.
TEST(FilterPatterns, AppendAfterThoseAlreadyThereUntilCleared) {
  cFilterList list;
  AddFilterPatterns(list, "A:x=^PRE");
  AddFilterPatterns(list, "B:y=MENT$,IS");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].pattern, "PRE");
  EXPECT_EQ(list[2].pattern, "IS");
  ClearFilters(list);
  EXPECT_TRUE(list.empty());
}

bool Accepts(const RuleTables& t, const std::string& word, bool skipSymbols, std::string_view line) {
  return FilterAccepts(t, word.c_str(), static_cast<int>(word.size()), skipSymbols, FiltersOf(line));
}

// Only the word is upper-cased, so the pattern "ment$" never matches "ment". The default table
// leaves 0xE9 as it is, which is why "^PRE" refuses a word beginning "pr\xE9". With '-' as a
// symbol, "x-y-z" reads as XYZ when symbols are skipped; otherwise the hyphens take part in the
// comparison.
TEST(FilterAccepts, TestsEachAnchorAgainstTheUpperCaseWord) {
  const RuleTables defaults;
  const RuleTables symbols = RulesFromText("[Separators]\n-=1\n");
  struct Case {
    const RuleTables* tables;
    std::string word;
    bool skipSymbols;
    std::string line;
    bool accepted;
  };
  const Case cases[] = {
      {&defaults, "pr\xE9sentement", true, "A:x=MENT$", true},
      {&defaults, "pr\xE9sentement", true, "A:x=^PRE", false},
      {&defaults, "prenons", true, "A:x=^PRE", true},
      {&defaults, "pr\xE9sentement", true, "A:x=^PRE,MENT$", true},
      {&defaults, "AB", true, "A:x=^ABC", false},
      {&defaults, "AB", true, "A:x=ABC$", false},
      {&defaults, "ment", true, "A:x=ment$", false},
      // Without anchors the word contains the pattern.
      {&defaults, "axyzb", true, "A:x=XYZ", true},
      {&defaults, "xyz", true, "A:x=XYZ", true},
      {&defaults, "abc", true, "A:x=XYZ", false},
      {&defaults, "xyxy", true, "A:x=XYZ", false},
      {&symbols, "x-y-z", true, "A:x=XYZ", true},
      {&symbols, "x-y-z", false, "A:x=XYZ", false},
      // With both anchors the word equals the pattern.
      {&defaults, "ab", true, "A:x=^AB$", true},
      {&defaults, "abc", true, "A:x=^AB$", false},
      {&defaults, "cab", true, "A:x=^AB$", false},
      {&defaults, "a", true, "A:x=^AB$", false},
      {&symbols, "a-b", true, "A:x=^AB$", true},
      {&symbols, "a-b", false, "A:x=^AB$", false},
      {&symbols, "a-b", false, "A:x=^A-B$", true},
      // The end is found by stepping back over letters only.
      {&symbols, "d\xE9-ment", true, "A:x=MENT$", true},
      {&symbols, "d\xE9-ment", false, "A:x=MENT$", true},
      {&symbols, "d\xE9-ment", true, "A:x=\xE9MENT$", true},
      {&symbols, "d\xE9-ment", false, "A:x=\xE9MENT$", false},
      {&symbols, "d\xE9-ment", true, "A:x=^D\xE9MENT$", true},
      {&symbols, "pr-\xE9", true, "A:x=^PR\xE9", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Accepts(*c.tables, c.word, c.skipSymbols, c.line), c.accepted)
        << c.line << " on \"" << c.word << "\" skip " << c.skipSymbols;
  }
}

// No filter means no restriction, even for a word of length 0.
TEST(FilterAccepts, AnEmptyListAcceptsEveryWord) {
  const RuleTables t;
  for (const std::string word : {"", "a", "pr\xE9sentement"}) {
    EXPECT_TRUE(FilterAccepts(t, word.c_str(), static_cast<int>(word.size()), true, {})) << word;
  }
}

// The length bounds the word, not the NUL. With length 3 the word is "axy", and "XY Z" would match
// only by reading on into " z". "^AX$" fits the two bytes "ax" but leaves a 'y' over when the
// length is 3.
TEST(FilterAccepts, PatternsWithoutAnchorsAndWithBothStayWithinTheWord) {
  const RuleTables t = RulesFromText("[Separators]\n32=2\n");
  const std::string text = "axy zb";
  EXPECT_FALSE(FilterAccepts(t, text.c_str(), 3, true, FiltersOf("A:x=XY Z")));
  EXPECT_TRUE(FilterAccepts(t, text.c_str(), 2, true, FiltersOf("A:x=^AX$")));
  EXPECT_FALSE(FilterAccepts(t, text.c_str(), 3, true, FiltersOf("A:x=^AX$")));
}

TEST(FilterAccepts, EndPatternsNeverStepBackBeforeTheWord) {
  const RuleTables t = RulesFromText("[Separators]\n-=1\n");
  const std::string text = "xa-b";
  // Three bytes but two letters: "XAB" would be found only by reading the
  // byte before the word.
  EXPECT_FALSE(FilterAccepts(t, text.c_str() + 1, 3, true, FiltersOf("A:x=XAB$")));
  // Two letters back from the end, with the hyphen passed over, is the 'a' that begins the word,
  // so this match stays inside it.
  EXPECT_TRUE(FilterAccepts(t, text.c_str() + 1, 3, true, FiltersOf("A:x=AB$")));
}

// PatternMatches is given no length, so only the end of the text stops it: "pr" runs out before
// the E of the pattern.
TEST(PatternMatches, WalksTheTextPastSymbolsUpToTheTextsEnd) {
  const RuleTables t = RulesFromText("[Separators]\n-=1\n32=2\n");
  const cFilter pre{"PRE", AnchorStart};
  EXPECT_TRUE(PatternMatches(t, "p-r-e", pre, true));
  EXPECT_FALSE(PatternMatches(t, "p-r-e", pre, false));
  EXPECT_FALSE(PatternMatches(t, "pr", pre, true));
  EXPECT_TRUE(PatternMatches(t, "prefix", pre, true));
  // Not bounded by a word: a start pattern may compare the byte after it.
  const std::string text = "p-r -";
  // The word is the three bytes "p-r", and the blank in the pattern is compared with byte 3, just
  // past it.
  EXPECT_TRUE(FilterAccepts(t, text.c_str(), 3, true, FiltersOf("A:x=^PR ")));
}

}  // namespace
}  // namespace varlo
