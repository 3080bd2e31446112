/*
 * Checks the forms in which texts are compared: upper case through a byte table, then the modified
 * form, in which substitutions replace one character or a longer match. ModifiedForm covers a
 * whole text, while NextModifiedChar gives one result per text byte and keeps an unfinished match
 * in a SubstitutionState between calls. TargetKeyText builds the key of a found string in one of
 * three forms, leaving symbols out on request. Rules come from text through RulesFromText or are
 * put into RuleTables by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orthography/compared_forms.h"
#include "orthography/rules_text.h"

namespace varlo {
namespace {

using test::RulesFromText;
using namespace std::string_literals;

// By default bytes below 32 become NUL, a to z become A to Z and the rest stay, accented letters
// included. A rule replaces a single entry, so 0x61=a keeps 'a' in lower case while 'b' still
// becomes 'B'.
TEST(UpperForm, MapsEveryByteThroughTheUpperTable) {
  const RuleTables defaults;
  const RuleTables accented = RulesFromText("[Uppers]\n0xe9=0xc9\n0x61=a\n");
  for (int b = 0; b < 256; ++b) {
    std::string s(1, static_cast<char>(b));
    UpperForm(defaults, s);
    int expected = b < 32 ? 0 : b;
    if (b >= 'a' && b <= 'z') expected = b - 32;
    EXPECT_EQ(static_cast<unsigned char>(s[0]), expected) << "byte " << b;

    s.assign(1, static_cast<char>(b));
    UpperForm(accented, s);
    if (b == 0xE9) expected = 0xC9;
    if (b == 'a') expected = 'a';
    EXPECT_EQ(static_cast<unsigned char>(s[0]), expected) << "byte " << b;
  }
  std::string word = "d\xE9j\xE0 vu";
  UpperForm(defaults, word);
  EXPECT_EQ(word, "D\xE9J\xE0 VU");
}

// Pairs are compared with the upper-cased text, so a rule written ph=F does not match "Phare". A
// one-character rule gives one character at most: A=BC turns "aba" into BBB. Order decides between
// overlapping pairs: for "coeur", OEU=E first gives CER, but OE=E first gives CEUR.
TEST(ModifiedForm, AppliesPairsAndOneCharacterSubstitutions) {
  struct Case {
    std::string rules;
    std::string text;
    std::string form;
  };
  const Case cases[] = {
      {"", "d\xE9j\xE0 vu", "D\xE9J\xE0 VU"},
      {"", "a\tb", "AB"},
      {"[Substitutions]\nPH=F\n", "Phare", "FARE"},
      {"[Substitutions]\nPH=\n", "Phare", "ARE"},
      {"[Substitutions]\nOEU=E\nOE=E\n", "coeur", "CER"},
      {"[Substitutions]\nOE=E\nOEU=E\n", "coeur", "CEUR"},
      {"[Substitutions]\nPH=F\n", "ap", "AP"},
      {"[Substitutions]\nPH=F\n", "phph", "FF"},
      {"[Substitutions]\nph=F\n", "Phare", "PHARE"},
      {"[Substitutions]\nY=\n", "Yves", "VES"},
      {"[Substitutions]\nA=BC\n", "aba", "BBB"},
      {"[Substitutions]\n\xC9=E\n[Uppers]\n\xE9=\xC9\n", "\xE9t\xC9", "ETE"},
      {"[Substitutions]\n\xE9=E\n[Uppers]\n\xE9=\xC9\n", "\xE9t\xC9", "\xC9T\xC9"},
      {"[Substitutions]\n\xC9\x45=E\n", "\xC9\x65S", "ES"},
      // Replacements are emitted as written: not upper-cased, not substituted.
      {"[Substitutions]\nPH=f\n", "Phare", "fARE"},
      {"[Substitutions]\nPH=F\nF=V\n", "Phare", "FARE"},
      {"[Substitutions]\nPH=F\nF=V\n", "fa", "VA"},
      // The first pair that matches wins, not the longest.
      {"[Substitutions]\nAB=X\nABC=Y\n", "abc", "XC"},
      {"[Substitutions]\nABC=Y\nAB=X\n", "abc", "Y"},
      {"[Substitutions]\nABC=YZ\n", "abcd", "YZD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ModifiedForm(RulesFromText(c.rules), c.text), c.form)
        << "rules \"" << c.rules << "\" text \"" << c.text << '"';
  }
}

TEST(ModifiedForm, EndsAtTheFirstNul) {
  const RuleTables t = RulesFromText("[Substitutions]\nPH=F\n");
  // The s suffix keeps the bytes after the NUL in the string; without it the text would already
  // end there.
  EXPECT_EQ(ModifiedForm(t, "ap\0ha"s), "AP");
}

TEST(ModifiedForm, EverySingleByteTakesItsSubstitutedUpperForm) {
  const RuleTables t = RulesFromText("[Uppers]\n0xe9=0xc9\n[Substitutions]\n\xC9=E\nY=\nQ=K\n[Separators]\n-=1\n");
  // Starts at 1 because a NUL ends the text. The expected value chains both tables: 0xE9 becomes
  // 0xC9, then E, while 'y' becomes Y, then NUL, which leaves nothing.
  for (int b = 1; b < 256; ++b) {
    const unsigned char c = t.substitutionTable[t.upperTable[b]];
    const std::string expected = c == 0 ? "" : std::string(1, static_cast<char>(c));
    EXPECT_EQ(ModifiedForm(t, std::string(1, static_cast<char>(b))), expected) << "byte " << b;
  }
}

// Must be called once for each text byte, in order. The first call at a match emits and sets how
// many bytes are still to be swallowed: OEU has three, so skip is 2. A replacement of two
// characters spreads over two calls: ABC=YZ gives Y, Z, then 0.
TEST(NextModifiedChar, EmitsTheReplacementThenZerosForTheRestOfTheMatch) {
  const RuleTables t = RulesFromText("[Substitutions]\nOEU=E\n");
  const char* text = "oeuf";
  SubstitutionState s;
  EXPECT_EQ(NextModifiedChar(t, s, text), 'E');
  EXPECT_EQ(s.skip, 2);
  EXPECT_EQ(s.pending, 0);
  // The state points into the table's own vector, so the pairs must not be moved or destroyed
  // while a match is under way.
  EXPECT_EQ(s.pair, &t.substitutionPairs[0]);
  EXPECT_FALSE(s.Idle());
  EXPECT_EQ(NextModifiedChar(t, s, text + 1), 0);
  EXPECT_EQ(NextModifiedChar(t, s, text + 2), 0);
  EXPECT_TRUE(s.Idle());
  EXPECT_EQ(NextModifiedChar(t, s, text + 3), 'F');
  EXPECT_TRUE(s.Idle());
}

TEST(NextModifiedChar, AMatchNeverRunsPastTheNul) {
  const RuleTables t = RulesFromText("[Substitutions]\nPH=F\n");
  const char text[] = "p\0h";
  SubstitutionState s;
  EXPECT_EQ(NextModifiedChar(t, s, text), 'P');
  EXPECT_TRUE(s.Idle());
}

// Two texts are read in turn against one shared table. At the second byte one state is inside PH
// and the other inside OEU, so a match kept in the table would spoil both. Both texts have five
// bytes, so one index serves them.
TEST(NextModifiedChar, EachComputationKeepsItsOwnState) {
  const RuleTables t = RulesFromText("[Substitutions]\nPH=F\nOEU=E\n");
  const std::string a = "phoeu";
  const std::string b = "oeuph";
  SubstitutionState sa;
  SubstitutionState sb;
  std::string fa;
  std::string fb;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // A result of 0 means this byte adds nothing, either because it was swallowed or because its
    // form is empty.
    if (const unsigned char c = NextModifiedChar(t, sa, a.c_str() + i)) fa += static_cast<char>(c);
    if (const unsigned char c = NextModifiedChar(t, sb, b.c_str() + i)) fb += static_cast<char>(c);
  }
  EXPECT_EQ(fa, "FE");
  EXPECT_EQ(fb, "EF");
}

// The trie of pairs must give what trying every pair in file order gives,
// whether a shorter `from` comes before a longer one that begins with it or
// after it, and for tables whose pairs were added by hand.
TEST(NextModifiedChar, IndexedPairsGiveTheResultsOfTryingPairsInFileOrder) {
  const std::string alphabet = "abc\xE9";
  std::vector<std::string> texts = {""};
  for (int length = 0; length < 5; ++length) {
    // The count is taken before the loop because texts grows inside it. Each round makes the list
    // five times as long, up to 3125 entries; shorter texts are extended again, so some appear
    // more than once.
    const std::size_t count = texts.size();
    for (std::size_t i = 0; i < count; ++i) {
      for (char c : alphabet) texts.push_back(texts[i] + c);
    }
  }
  for (const char* rules :
       {"[Substitutions]\nAB=X\nBA=\nABA=YZ\nB\xC9=Q\nCC=C\nCA=\nBB=BB\n[Uppers]\n0xe9=0xc9\n",
        "[Substitutions]\nABAB=\nABA=YZ\nAB=X\nA\xC9\x42=Q\nAB=Z\nCAB=C\nCA=\n[Uppers]\n0xe9=0xc9\n"}) {
    const RuleTables indexed = RulesFromText(rules);
    RuleTables unindexed = indexed;
    // An empty index no longer agrees with the number of pairs. The assertion below makes sure of
    // that, as otherwise both tables could use the same lookup and the comparison would prove
    // nothing.
    unindexed.pairIndex = SubstitutionIndex{};
    ASSERT_NE(unindexed.pairIndex.indexedPairs, unindexed.substitutionPairs.size());
    for (const std::string& text : texts) {
      const std::string form = ModifiedForm(indexed, text);
      ASSERT_EQ(form, ModifiedForm(unindexed, text)) << '"' << text << "\" under " << rules;
    }
  }
  const RuleTables indexed =
      RulesFromText("[Substitutions]\nAB=X\nBA=\nABA=YZ\nB\xC9=Q\nCC=C\nCA=\nBB=BB\n[Uppers]\n0xe9=0xc9\n");
  // AB=X stands before ABA=YZ, so it wins at the first byte and again at the third; the B is then
  // used up and cannot start the pair of B and 0xC9.
  EXPECT_EQ(ModifiedForm(indexed, "abab\xE9"), "XX\xC9");

  RuleTables byHand;
  byHand.substitutionPairs.push_back({"PH", "F"});
  EXPECT_EQ(ModifiedForm(byHand, "Phare"), "FARE");
  byHand.substitutionPairs.push_back({"A", "X"});
  byHand.substitutionPairs.push_back({"AB", "Y"});
  // PH gives F, then A=X wins over the later AB=Y, leaving B. The pairs were pushed without
  // indexing; building the index afterwards must not change the result.
  EXPECT_EQ(ModifiedForm(byHand, "phab a"), "FXB X");
  IndexSubstitutionPairs(byHand);
  EXPECT_EQ(ModifiedForm(byHand, "phab a"), "FXB X");
}

// Form 0 keeps the letters as written, 1 upper-cases them and 2 also substitutes. Without symbols,
// form 0 drops every separator here, while forms 1 and 2 drop those of value 1 and keep the blank
// (2) and the full stop (3).
TEST(TargetKeyText, GivesTheFoundStringInTheResultForm) {
  const RuleTables t = RulesFromText("[Separators]\n32=2\n-=1\n'=1\n.=3\n[Substitutions]\nPH=F\n");
  const std::string text = "d'un-Phare vu.";
  const int n = static_cast<int>(text.size());
  struct Case {
    int form;
    bool showSymbols;
    std::string key;
  };
  const Case cases[] = {
      {0, false, "dunPharevu"},    {0, true, "d'un-Phare vu."}, {1, false, "DUNPHARE VU."},
      {1, true, "D'UN-PHARE VU."}, {2, false, "DUNFARE VU."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TargetKeyText(t, text.c_str(), n, c.form, c.showSymbols), c.key)
        << "form " << c.form << " symbols " << c.showSymbols;
  }
}

TEST(TargetKeyText, ModifiedKeysReadPairsAsTheTextHasThem) {
  const RuleTables t = RulesFromText("[Separators]\n-=1\n[Substitutions]\nPH=F\n");
  // A pair may run past the found string, as it did when the text was read.
  const std::string text = "xphare";
  // The length 2 covers x and p; the h that completes PH lies beyond it, and yet the key ends in
  // F.
  EXPECT_EQ(TargetKeyText(t, text.c_str(), 2, 2, false), "XF");
  // A passed-over symbol is not given to the substitutions, and the pair is
  // looked for in the text as written.
  const std::string split = "p-hare";
  EXPECT_EQ(TargetKeyText(t, split.c_str(), 6, 2, false), "PHARE");
}

TEST(TargetKeyText, HoldsAtMost127Bytes) {
  const RuleTables t;
  const std::string text(200, 'a');
  for (int form = 0; form < 3; ++form) {
    const std::string key = TargetKeyText(t, text.c_str(), 200, form, false);
    EXPECT_EQ(key.size(), 127u) << "form " << form;
  }
}

TEST(TargetKeyText, LeavesOutBytesWhoseFormIsNul) {
  // The tab has separator value 2, so it is not dropped as a symbol; it vanishes because its upper
  // form is NUL. The y is lost in form 2 alone, where Y= applies.
  const RuleTables t = RulesFromText("[Separators]\n9=2\n[Substitutions]\nY=\n");
  const std::string text = "a\tby";
  EXPECT_EQ(TargetKeyText(t, text.c_str(), 4, 1, false), "ABY");
  EXPECT_EQ(TargetKeyText(t, text.c_str(), 4, 2, false), "AB");
}

}  // namespace
}  // namespace varlo
