/*
 * Checks EvaluateCondition, which computes an integer from a condition string, a word, a position
 * X in it and the word's length. Numbers can be added, subtracted and joined bit by bit, and a
 * quoted string can be compared with the word's bytes at a computed position, giving 1 or 0. The
 * tables fix the order of operators, what lies outside the word and which conditions are
 * malformed; the last test sets limits on nesting but not on length.
 */
#include "orthography/condition.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

namespace varlo {
namespace {

struct Case {
  std::string_view condition;
  std::string_view word;
  int x;
  int expected;
};

// The word is copied into a std::string so that c_str() ends in a NUL, which a string_view does
// not promise. Its size is passed as the bound.
void ExpectAll(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    const std::string word(c.word);
    EXPECT_EQ(EvaluateCondition(c.condition, word.c_str(), c.x, static_cast<int>(word.size())), c.expected)
        << "condition [" << c.condition << "] on " << c.word << " at " << c.x;
  }
}

// A minus before a number or a group negates it, and a sign may follow an operator, so 1--2 is 3.
// Addition wraps around: 2147483647+1 gives INT_MIN.
TEST(Condition, ValuesSignsAndPosition) {
  ExpectAll({
      {"1", "PHOTO", 0, 1},
      {"0", "PHOTO", 0, 0},
      {"042", "PHOTO", 0, 42},
      {"X", "PHOTO", 3, 3},
      {"x", "PHOTO", 3, 3},
      {"-7", "PHOTO", 0, -7},
      {"+7", "PHOTO", 0, 7},
      {"+X", "PHOTO", 2, 2},
      {"-(2+3)", "PHOTO", 0, -5},
      {"-(X)", "PHOTO", 3, -3},
      {"1+-2", "PHOTO", 0, -1},
      {"1--2", "PHOTO", 0, 3},
      {"1++2", "PHOTO", 0, 3},
      {"2147483647+1", "PHOTO", 0, INT_MIN},
  });
}

TEST(Condition, PrecedenceAndLeftToRight) {
  ExpectAll({
      {"1+2&4", "PHOTO", 0, 0},   // (1+2)&4, not 1+(2&4)
      {"2|1+4", "PHOTO", 0, 7},   // 2|(1+4)
      {"6&3|8", "PHOTO", 0, 10},  // (6&3)|8, not 6&(3|8)
      {"8|3&6", "PHOTO", 0, 2},   // (8|3)&6
      {"10-3-2", "PHOTO", 0, 5},  // (10-3)-2
      {"5-2+1", "PHOTO", 0, 4},
      {"X+1='O'", "PHOTO", 3, 1},  // (X+1)='O'
      {"X='H'|2", "PHOTO", 1, 3},  // (X='H')|2
      {"10-(3-2)", "PHOTO", 0, 9},
      {"(1+2)&3", "PHOTO", 0, 3},
      {"((((X))))", "PHOTO", 4, 4},
      {"X+1#'E'&X+1#'I'", "COCA", 0, 1},
      {"X+1#'E'&X+1#'I'", "CECI", 0, 0},
      {"X+1#'E'&X+1#'I'", "CECI", 2, 0},
  });
}

// The number beside = or # is a position in the word, and the string's length sets how many bytes
// are compared. At 3 in PHOTO, TO fits exactly and TOO has one byte too many. An empty string
// matches at a position inside the word.
TEST(Condition, ComparesInsideTheWord) {
  ExpectAll({
      {"X='P'", "PHOTO", 0, 1},
      {"'P'=X", "PHOTO", 0, 1},
      {"X=\"PH\"", "PHOTO", 0, 1},
      {"X='PHOTO'", "PHOTO", 0, 1},
      {"X='PHOTOS'", "PHOTO", 0, 0},  // fewer bytes left than the string holds
      {"X='TO'", "PHOTO", 3, 1},
      {"X='TOO'", "PHOTO", 3, 0},
      {"X=''", "PHOTO", 2, 1},
      {"X#'P'", "PHOTO", 0, 0},
      {"X#'P'", "PHOTO", 1, 1},
      {"X=\"'\"", "L'EAU", 1, 1},  // each quote kind holds the other
      {"X='\"'", "A\"B", 1, 1},
      {"X=','", "A,B", 1, 1},
      {"X+1='('", "A(", 0, 1},
      {"(X=')')", "A)", 1, 1},  // a quoted ')' closes no group
      {"X=' '", "A B", 1, 1},
  });
}

// A position before the first byte or at the bound and beyond equals a single blank and nothing
// else: two blanks fail, and so does the empty string, which would match inside the word.
TEST(Condition, OutsideTheWordStandsOneBlank) {
  ExpectAll({
      {"X-1=' '", "PHOTO", 0, 1},
      {"X-1='P'", "PHOTO", 0, 0},
      {"X-1#' '", "PHOTO", 0, 0},
      {"X+1=' '", "PHOTO", 4, 1},
      {"X+1=' '", "PHOTO", 2, 0},
      {"X+1='  '", "PHOTO", 4, 0},
      {"X-1=''", "PHOTO", 0, 0},
      {"100=\" \"", "PHOTO", 0, 1},
      {"-5=' '", "PHOTO", 0, 1},
  });
}

// The bound counts, not the end of the buffer: position 5 holds G in memory but reads as a blank,
// and PHOTOG fails although its bytes are there.
TEST(Condition, ReadsNoByteBeyondTheBound) {
  const std::string text = "PHOTOGRAPHE";
  EXPECT_EQ(EvaluateCondition("X+5=' '", text.data(), 0, 5), 1);
  EXPECT_EQ(EvaluateCondition("X='PHOTOG'", text.data(), 0, 5), 0);
  EXPECT_EQ(EvaluateCondition("X='PHOTO'", text.data(), 0, 5), 1);
}

// Each of these would be worth something other than 0 without its fault.
TEST(Condition, MalformedIsZero) {
  ExpectAll({
      {"", "PHOTO", 3, 0},
      {"X1", "PHOTO", 3, 0},
      {"X(1)", "PHOTO", 3, 0},
      {"1'P'", "PHOTO", 0, 0},
      {"(1)(1)", "PHOTO", 0, 0},
      {"X = 0", "PHOTO", 0, 0},
      {" 1", "PHOTO", 0, 0},
      {"1 ", "PHOTO", 0, 0},
      {"=1", "PHOTO", 0, 0},
      {"&1", "PHOTO", 0, 0},
      {"1+", "PHOTO", 0, 0},
      {"1&|1", "PHOTO", 0, 0},
      {"(=1)", "PHOTO", 0, 0},
      {"--1", "PHOTO", 0, 0},
      {"+-1", "PHOTO", 0, 0},
      {"1+--2", "PHOTO", 0, 0},
      {"-", "PHOTO", 0, 0},
      {"Y", "PHOTO", 0, 0},
      {"X=Y", "PHOTO", 0, 0},
      {"1)", "PHOTO", 0, 0},
      {")", "PHOTO", 0, 0},
      {"(1", "PHOTO", 0, 0},
      {"((1)", "PHOTO", 0, 0},
      {"()", "PHOTO", 0, 0},
      {"()|1", "PHOTO", 0, 0},
      {"(X=')'", "A)", 1, 0},
      {"X='P", "PHOTO", 0, 0},
      {"X=\"P'", "PHOTO", 0, 0},
      {"'P", "PHOTO", 0, 0},
      // Outside the language: two numbers or two strings compared, a string
      // in arithmetic, a string as the whole value.
      {"X=X", "PHOTO", 0, 0},
      {"1=1", "PHOTO", 0, 0},
      {"'A'='A'", "PHOTO", 0, 0},
      {"'A'+1='B'", "PHOTO", 0, 0},
      {"X='P'&'P'", "PHOTO", 0, 0},
      {"1|'P'", "PHOTO", 0, 0},
      {"'P'", "PHOTO", 0, 0},
      // A '-' before X and any sign before a string.
      {"-X", "PHOTO", 3, 0},
      {"-X+10", "PHOTO", 3, 0},
      {"X=-'P'", "PHOTO", 0, 0},
      {"X=+'P'", "PHOTO", 0, 0},
      {"-('P')=X", "PHOTO", 0, 0},
      // A fault after a value that was already complete still spoils it.
      {"1|X=' '|", "PHOTO", 0, 0},
      {"X-1=' ')", "PHOTO", 0, 0},
  });
}

std::string Nested(int depth, std::string_view inner) {
  return std::string(static_cast<std::size_t>(depth), '(') + std::string(inner) +
         std::string(static_cast<std::size_t>(depth), ')');
}

TEST(Condition, NestingIsBounded) {
  const std::string word = "PHOTO";
  const int bound = static_cast<int>(word.size());
  // X is 4 here so that an accepted condition differs from the 0 of a rejected one. The deepest
  // nesting allowed is kMaxConditionDepth itself; one more group gives 0.
  EXPECT_EQ(EvaluateCondition(Nested(kMaxConditionDepth, "X"), word.c_str(), 4, bound), 4);
  EXPECT_EQ(EvaluateCondition(Nested(kMaxConditionDepth + 1, "X"), word.c_str(), 4, bound), 0);
  // Far deeper than any rules line: rejected without exhausting the stack.
  EXPECT_EQ(EvaluateCondition(Nested(1'000'000, "1"), word.c_str(), 0, bound), 0);
  EXPECT_EQ(EvaluateCondition(std::string(1'000'000, '('), word.c_str(), 0, bound), 0);
  // A long chain without groups does not count as nesting: 1 and 100,000 additions are all
  // evaluated, giving 100,001.
  std::string longSum = "1";
  for (int i = 0; i < 100'000; ++i) longSum += "+1";
  EXPECT_EQ(EvaluateCondition(longSum, word.c_str(), 0, bound), 100'001);
}

}  // namespace
}  // namespace varlo
