// The condition language of the variant rules: a small expression over the
// match position X, numbers and quoted strings that says whether a rule may
// rewrite a word at one position.
//
//   token        written                     value
//   number       decimal digits              the number (32 bits, wrapping)
//   position     X or x                      the byte position of the match
//   string       "..." or '...'              the bytes between the quotes
//   group        ( expression )              the inner value
//   sign         + or - before an operand    '-' negates a number or group
//   sum          + -       (precedence 6)    32-bit wrapping arithmetic
//   comparison   = #       (precedence 5)    1 or 0
//   and, or      & |       (precedence 4)    bitwise
//
// Higher precedence binds first; equal precedence goes left to right. There
// are no spaces. A comparison takes one number P and one string S, either
// way round: when P lies in the word, the |S| bytes of the word from P are
// compared with S (too few bytes left: unequal); outside the word there
// stands a single blank, so S equals it only when S is " ". '#' is the
// opposite of '='.
//
// Every malformed condition is worth 0, so its rule never applies. Beyond
// an operand after an operand, an operator where an operand is expected, a
// second sign, a byte that is no token, an unmatched parenthesis, an
// unclosed string and a missing last operand, these are malformed too:
//   - a comparison of two numbers or of two strings, and a string in a sum
//     or in '&' / '|';
//   - an empty group "()";
//   - a '-' before X or a sign before a string (write "-(X)" to negate X);
//   - a whole condition whose value is a string;
//   - groups nested deeper than kMaxConditionDepth, which no rules line can
//     hold, so that no condition can exhaust the stack.
// A ')' inside a quoted string is part of the string and closes no group.
#pragma once

#include <string_view>

namespace varlo {

inline constexpr int kMaxConditionDepth = 128;

// The value of `condition` for a match at byte x of a word of `bound` bytes,
// or 0 when the condition is malformed. Only word[0] .. word[bound - 1] are
// read; the word need not end with a NUL.
[[nodiscard]] int EvaluateCondition(std::string_view condition, const char* word, int x, int bound);

}  // namespace varlo
