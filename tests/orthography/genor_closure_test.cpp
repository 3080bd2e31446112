/*
 * Checks how rules rewrite a word, from a single position up to the whole set of variants.
 * RuleApplies decides for one rule at one byte, ExpandOnce rewrites one word and collects the
 * words not yet known, and VariantClosure repeats this on what was found until nothing new comes
 * or a bound is hit. Words that differ only in case count as one throughout. The tests here pass a
 * null log, so no list of applications is written.
 */
#include "orthography/genor_closure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varlo {
namespace {

using Words = std::vector<std::string>;

GenorRules RulesOf(cGenoaList list) { return GenorRules{.rules = std::move(list)}; }

// Copies in the set's own order, so the expected lists must be written in that order and not in
// the order the variants were made.
Words FreshOf(const FreshWords& fresh) { return Words(fresh.begin(), fresh.end()); }

// A rule of level 2 applies at levels 2 and 3 but not at 1. In these conditions X-1 is the byte
// before the piece and X+1 the byte after it, and outside the word both read as a blank. So "X-1='
// '" holds at byte 0 of EAUBEAU and fails at byte 4, where a B comes before. In COCE the first C
// is followed by O and passes, the second by E and fails.
TEST(RuleApplies, NeedsTheLevelTheFromAndTheCondition) {
  struct Case {
    cGenoa rule;
    std::string word;
    int level;
    std::size_t x;
    bool expected;
  };
  const Case cases[] = {
      {{2, "PH", "F", "1"}, "PHOTO", 1, 0, false},
      {{2, "PH", "F", "1"}, "PHOTO", 2, 0, true},
      {{2, "PH", "F", "1"}, "PHOTO", 3, 0, true},
      {{0, "PH", "F", "1"}, "PHOTO", 0, 0, true},
      {{0, "PH", "F", "1"}, "PHOTO", 9, 0, true},
      {{1, "PH", "F", "1"}, "PHOTO", 1, 1, false},
      {{1, "PH", "F", "1"}, "TOP", 1, 2, false},  // from would run past the end
      {{1, "PH", "F", "1"}, "TOP", 1, 3, false},
      {{1, "PH", "F", "0"}, "PHOTO", 1, 0, false},
      {{1, "PH", "F", "X = 0"}, "PHOTO", 1, 0, false},
      {{1, "PH", "F", "X=X"}, "PHOTO", 1, 0, false},
      {{1, "EAU", "O", "X-1=' '"}, "EAUBEAU", 1, 0, true},
      {{1, "EAU", "O", "X-1=' '"}, "EAUBEAU", 1, 4, false},
      {{1, "S", "", "X+1=' '"}, "ROSES", 1, 4, true},
      {{1, "S", "", "X+1=' '"}, "ROSES", 1, 2, false},
      {{1, "C", "K", "X+1#'E'&X+1#'I'"}, "COCE", 1, 0, true},
      {{1, "C", "K", "X+1#'E'&X+1#'I'"}, "COCE", 1, 2, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RuleApplies(c.rule, c.word, c.level, c.x), c.expected)
        << c.rule.from << "," << c.rule.condition << " on " << c.word << " at " << c.x << " level " << c.level;
  }
}

// Each variant changes one place only. PHOTOGRAPHE has PH at bytes 0 and 8, which gives two words;
// FOTOGRAFE, with both changed, would need another pass.
TEST(ExpandOnce, AddsEachNewVariantOnce) {
  const GenorRules rules = RulesOf({{1, "PH", "F", "1"}});
  KnownWords known{{"PHOTOGRAPHE", true}};
  FreshWords fresh;
  EXPECT_TRUE(ExpandOnce(rules, "PHOTOGRAPHE", known, 1, nullptr, fresh));
  EXPECT_EQ(FreshOf(fresh), (Words{"FOTOGRAPHE", "PHOTOGRAFE"}));

  // Known words, whatever their case, are not found again.
  known.emplace("fotographe", false);
  // Emptied so that a word left from the first call cannot pass for a find of the second.
  fresh.clear();
  EXPECT_TRUE(ExpandOnce(rules, "PHOTOGRAPHE", known, 1, nullptr, fresh));
  EXPECT_EQ(FreshOf(fresh), (Words{"PHOTOGRAFE"}));
}

// The return value says whether a rule applied, not whether it found anything. A to A applies to
// BAR and returns true with nothing fresh, while BOR has no A and returns false.
TEST(ExpandOnce, ARuleThatBringsNothingNewStillApplies) {
  const GenorRules rules = RulesOf({{1, "A", "A", "1"}});
  const KnownWords known{{"BAR", true}};
  FreshWords fresh;
  EXPECT_TRUE(ExpandOnce(rules, "BAR", known, 1, nullptr, fresh));
  EXPECT_TRUE(fresh.empty());
  EXPECT_FALSE(ExpandOnce(rules, "BOR", known, 1, nullptr, fresh));
}

// The B made from A is not rewritten within the same call, so C does not appear here.
TEST(ExpandOnce, RewritesOnlyTheWordAsGiven) {
  const GenorRules rules = RulesOf({{1, "A", "B", "1"}, {1, "B", "C", "1"}});
  FreshWords fresh;
  EXPECT_TRUE(ExpandOnce(rules, "A", KnownWords{{"A", true}}, 1, nullptr, fresh));
  EXPECT_EQ(FreshOf(fresh), (Words{"B"}));
}

// The word has 201 bytes. The variant keeps the new "C" and the first 128 of the 200 bytes after
// it, 129 in all.
TEST(ExpandOnce, KeepsAtMost128BytesAfterTheRewrittenPiece) {
  const GenorRules rules = RulesOf({{1, "A", "C", "X-1=' '"}});
  const std::string word = "A" + std::string(200, 'B');
  FreshWords fresh;
  EXPECT_TRUE(ExpandOnce(rules, word, KnownWords{{word, true}}, 1, nullptr, fresh));
  EXPECT_EQ(FreshOf(fresh), (Words{"C" + std::string(kMaxVariantTail, 'B')}));
}

// Two places, each changed or not, give 2 * 2 = 4 words, the given word among them. FOTOGRAFE is
// reached only from a variant of the first pass.
TEST(VariantClosure, ReachesEveryCombination) {
  const VariantClosureResult closure = VariantClosure(RulesOf({{1, "PH", "F", "1"}}), "PHOTOGRAPHE", 1, nullptr);
  EXPECT_EQ(closure.words, (Words{"FOTOGRAFE", "FOTOGRAPHE", "PHOTOGRAFE", "PHOTOGRAPHE"}));
  EXPECT_FALSE(closure.boundReached);
}

// The result always has the given word in it, whether the rule's level is too high, the rule
// changes nothing or there is no rule. An empty word gives a list with one empty string, not an
// empty list.
TEST(VariantClosure, HoldsOnlyTheWordWhenNoRuleBringsAnything) {
  const Words word{"PHOTOGRAPHE"};
  EXPECT_EQ(VariantClosure(RulesOf({{2, "PH", "F", "1"}}), "PHOTOGRAPHE", 1, nullptr).words, word);
  EXPECT_EQ(VariantClosure(RulesOf({{1, "PH", "PH", "1"}}), "PHOTOGRAPHE", 1, nullptr).words, word);
  EXPECT_EQ(VariantClosure(RulesOf({}), "PHOTOGRAPHE", 1, nullptr).words, word);
  EXPECT_EQ(VariantClosure(RulesOf({{1, "PH", "F", "1"}}), "", 1, nullptr).words, Words{""});
}

// By byte value "XC" would come before "Xb"; ignoring case puts b before C. "Xa" is the same word
// as "XA", so the spelling given at the start stays.
TEST(VariantClosure, OrdersIgnoringCaseAndCountsCaseVariantsAsOne) {
  const GenorRules rules = RulesOf({{1, "A", "b", "1"}, {1, "A", "C", "1"}, {1, "A", "a", "1"}});
  EXPECT_EQ(VariantClosure(rules, "XA", 1, nullptr).words, (Words{"XA", "Xb", "XC"}));
}

// In "XA" the A is the last letter. "X-1=' '" fails there because X comes before it, so "Xb" is
// made first and the later "XB" is dropped as known. "X+1=' '" holds, so "XB" comes first and
// wins.
TEST(VariantClosure, RulesMakingTheSameVariantKeepTheFirstOneMade) {
  struct Case {
    cGenoaList rules;
    std::string word;
    Words expected;
  };
  const Case cases[] = {
      // Copies of a rule change nothing.
      {{{1, "PH", "F", "1"}, {1, "PH", "F", "1"}, {1, "PH", "F", "1+1"}},
       "PHOTOGRAPHE",
       {"FOTOGRAFE", "FOTOGRAPHE", "PHOTOGRAFE", "PHOTOGRAPHE"}},
      // Where the first "A" to "B" does not apply, the "b" made before the
      // second one is the word kept.
      {{{1, "A", "B", "X-1=' '"}, {1, "A", "b", "1"}, {1, "A", "B", "1"}}, "XA", {"XA", "Xb"}},
      {{{1, "A", "B", "X+1=' '"}, {1, "A", "b", "1"}, {1, "A", "B", "1"}}, "XA", {"XA", "XB"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VariantClosure(RulesOf(c.rules), c.word, 1, nullptr).words, c.expected) << c.word;
  }
}

TEST(VariantClosure, StopsAtItsBoundOfWords) {
  const std::string twelve(12, 'A');
  // 2^12 words fill the closure exactly: nothing is left out.
  const VariantClosureResult exact = VariantClosure(RulesOf({{1, "A", "B", "1"}}), twelve, 1, nullptr);
  EXPECT_EQ(exact.words.size(), kGenorClosureBound);
  // A full closure is not a cut one: the flag is raised only when something had to be left undone.
  EXPECT_FALSE(exact.boundReached);

  // 3^12 words do not fit.
  const VariantClosureResult cut =
      VariantClosure(RulesOf({{1, "A", "B", "1"}, {1, "A", "C", "1"}}), twelve, 1, nullptr);
  EXPECT_EQ(cut.words.size(), kGenorClosureBound);
  EXPECT_TRUE(cut.boundReached);
  // Which words survive the cut is left open; the loop only asks that each is a proper variant of
  // twelve letters. ASSERT stops at the first bad word instead of reporting thousands.
  for (const std::string& word : cut.words) {
    ASSERT_EQ(word.size(), 12u) << word;
    ASSERT_EQ(word.find_first_not_of("ABC"), std::string::npos) << word;
  }
}

TEST(VariantClosure, StopsWhenItsRulesHaveBeenTriedTooOften) {
  const std::string twelve(12, 'A');
  // Copies of one rule, all tried at every byte of each word expanded: the
  // tries run out after a thousand words, of the 2^12 that the rule makes.
  const cGenoaList copies(kMaxRuleTries / (1000 * twelve.size()), {1, "A", "B", "1"});
  const VariantClosureResult closure = VariantClosure(RulesOf(copies), twelve, 1, nullptr);
  EXPECT_TRUE(closure.boundReached);
  // The first pass alone gives the word and twelve variants with one B each, 13 in all, so the
  // closure must have got at least that far before the tries ran out.
  EXPECT_GT(closure.words.size(), twelve.size());
  EXPECT_LT(closure.words.size(), kGenorClosureBound);
  for (const std::string& word : closure.words) {
    ASSERT_EQ(word.find_first_not_of("AB"), std::string::npos) << word;
  }
}

// Doubling any A of a run gives the same longer run, so each length yields exactly one word. The
// closure stops at kMaxVariantBytes, hence as many words as that. A shorter run sorts first, which
// puts i + 1 letters at index i.
TEST(VariantClosure, StopsARuleThatGrowsTheWordForever) {
  const VariantClosureResult closure = VariantClosure(RulesOf({{1, "A", "AA", "1"}}), "A", 1, nullptr);
  EXPECT_TRUE(closure.boundReached);
  ASSERT_EQ(closure.words.size(), kMaxVariantBytes);
  for (std::size_t i = 0; i < closure.words.size(); ++i) {
    EXPECT_EQ(closure.words[i], std::string(i + 1, 'A'));
  }
}

// The first word is one byte over kMaxVariantBytes: it comes back alone, with the flag raised. The
// second has exactly that length and is still expanded, so the limit itself is allowed.
TEST(VariantClosure, LeavesAWordLongerThanAVariantUnexpanded) {
  // The rule would make "C" and the 128 bytes after it of this word.
  const std::string word = "A" + std::string(kMaxVariantBytes, 'B');
  const VariantClosureResult closure = VariantClosure(RulesOf({{1, "A", "C", "1"}}), word, 1, nullptr);
  EXPECT_EQ(closure.words, Words{word});
  EXPECT_TRUE(closure.boundReached);

  const std::string longest = "A" + std::string(kMaxVariantBytes - 1, 'B');
  EXPECT_EQ(VariantClosure(RulesOf({{1, "A", "C", "1"}}), longest, 1, nullptr).words,
            (Words{longest, "C" + std::string(kMaxVariantTail, 'B')}));
}

// Each of the two letters can be A or B, which gives four words. Turning a B back makes words such
// as "aA", known already as "AA"; if they counted as new, the closure would hold more than these
// four.
TEST(VariantClosure, AVariantMadeAgainInAnotherCaseIsTheKnownWord) {
  // Every pass makes the word of the pass before again, in lower case.
  const GenorRules rules = RulesOf({{1, "A", "B", "1"}, {1, "B", "a", "1"}});
  const VariantClosureResult closure = VariantClosure(rules, "AA", 1, nullptr);
  EXPECT_EQ(closure.words, (Words{"AA", "AB", "BA", "BB"}));
  EXPECT_FALSE(closure.boundReached);
}

}  // namespace
}  // namespace varlo
