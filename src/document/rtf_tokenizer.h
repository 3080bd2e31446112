// The lexical layer of RTF, shared by the document reader and the reader of
// formatted runs: it splits bytes into group openings and closings, control
// words with their parameters, control symbols, text and binary data, and
// hands each to a handler as it goes. The bytes may come in pieces of any
// size; what the handler sees depends only on the bytes.
//
// The rules, which are those of the transcriptions' own RTF:
// - every carriage return is dropped before anything looks at it, except
//   inside binary data;
// - a backslash and a lower-case letter start a control word; its letters
//   may be of either case from then on, at most 31 are kept. Its parameter
//   is a run of digits, with a "-" allowed first, at most 31 characters kept
//   and the value saturated to a signed 32-bit number. A blank that ends a
//   word belongs to it; any other byte that ends it is read afresh. A word
//   still open at the end of the input never reaches the handler;
// - \'hh and \<ddd> (the low byte of a decimal number) yield a byte that is
//   read as if it stood in the file: \'7b opens a group. \'hh always takes
//   two bytes and yields nothing unless both are hex digits;
// - \* marks the control word right after it as starred. A \* that no
//   control word follows reaches the handler as the control symbol "*",
//   and the backslash of what follows is passed over, as in a skipped group;
// - \binN hands the N bytes after the word's blank to the handler as binary
//   data, braces and backslashes included; N at most 0 is no data;
// - a backslash and any other byte is a control symbol;
// - while the handler says it is skipping, only braces count: backslashes,
//   escapes and control words are passed over with the rest.
//
// The handler provides:
//   bool Skipping() const;
//   const simd::ByteSet* RunStops() const;  // bytes that end a run of text,
//                                           // among them \ { } and CR; or
//                                           // none: no run is taken
//   void Text(std::string_view run);        // bytes of none of RunStops
//   void Character(unsigned char c);        // one other byte of text
//   void OpenGroup(); void CloseGroup();
//   void ControlWord(const RtfControlWord& word);
//   void ControlSymbol(unsigned char c);
//   void Binary(std::string_view bytes);    // possibly in several pieces
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "base/byte_classes.h"
#include "base/simd/byte_find.h"

namespace varlo {

// The bytes a run of text always stops at (backslash, braces, carriage
// return) and `extra`, which must leave room for them all.
[[nodiscard]] constexpr simd::ByteSet RtfRunStops(std::string_view extra) {
  simd::ByteSet stops{'\\', '{', '}', '\r'};
  for (const char c : extra) stops.Add(static_cast<unsigned char>(c));
  return stops;
}

struct RtfControlWord {
  std::string_view name;
  std::int32_t value = 0;
  // A digit was given: \b is not \b0.
  bool hasValue = false;
  bool starred = false;
};

class RtfTokenizer {
 public:
  template <typename Handler>
  void Feed(std::string_view bytes, Handler& handler);

 private:
  enum class State : unsigned char { Text, Escape, ControlWord, Parameter, HexEscape, DecimalEscape, Binary };
  static constexpr int kMaxKept = 31;

  template <typename Handler>
  std::size_t TakeRun(const unsigned char* p, std::size_t i, std::size_t n, Handler& handler);
  static int EscapedRunByte(const char* q, const char* end, const simd::ByteSet& stops);
  template <typename Handler>
  void TextByte(unsigned char c, Handler& handler);
  template <typename Handler>
  void EscapeByte(unsigned char c, Handler& handler);
  template <typename Handler>
  void ParameterByte(unsigned char c, Handler& handler);
  template <typename Handler>
  void HexEscapeByte(unsigned char c, Handler& handler);
  template <typename Handler>
  void DecimalEscapeByte(unsigned char c, Handler& handler);
  [[nodiscard]] std::int32_t ParameterValue() const;

  // The bytes of one run of text, escapes decoded, on their way to the
  // handler.
  static constexpr std::size_t kRunSize = 4096;
  static constexpr std::size_t kShortRun = 16;
  char run_[kRunSize];

  State state_ = State::Text;
  // A \* waits for the control word it stars.
  bool star_ = false;
  std::int64_t binaryLeft_ = 0;
  char word_[kMaxKept] = {};
  int wordLength_ = 0;
  char param_[kMaxKept] = {};
  int paramLength_ = 0;
};

template <typename Handler>
void RtfTokenizer::Feed(std::string_view bytes, Handler& handler) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    // Runs that need no decision byte by byte are taken whole.
    switch (state_) {
      case State::Text:
        if (handler.Skipping()) {
          while (i < n && p[i] != '{' && p[i] != '}') ++i;
        } else if (!star_) {
          i = TakeRun(p, i, n, handler);
        }
        break;
      case State::ControlWord:
        for (; i < n && IsLetter(p[i]); ++i) {
          if (wordLength_ < kMaxKept) word_[wordLength_++] = static_cast<char>(p[i]);
        }
        break;
      case State::Binary: {
        const auto take = static_cast<std::size_t>(std::min<std::int64_t>(binaryLeft_, n - i));
        handler.Binary(std::string_view(reinterpret_cast<const char*>(p + i), take));
        i += take;
        binaryLeft_ -= static_cast<std::int64_t>(take);
        if (binaryLeft_ == 0) state_ = State::Text;
        continue;
      }
      default: break;
    }
    if (i == n) break;
    const unsigned char c = p[i++];
    if (c == '\r') continue;
    switch (state_) {
      case State::Text: TextByte(c, handler); break;
      case State::Escape: EscapeByte(c, handler); break;
      case State::ControlWord:
        // The letters were taken above; this byte ends the word.
        state_ = State::Parameter;
        paramLength_ = 0;
        ParameterByte(c, handler);
        break;
      case State::Parameter: ParameterByte(c, handler); break;
      case State::HexEscape: HexEscapeByte(c, handler); break;
      case State::DecimalEscape: DecimalEscapeByte(c, handler); break;
      case State::Binary: break;
    }
  }
}

template <typename Handler>
std::size_t RtfTokenizer::TakeRun(const unsigned char* p, std::size_t i, std::size_t n, Handler& handler) {
  const simd::ByteSet* stops = handler.RunStops();
  if (stops == nullptr) return i;
  const char* const start = reinterpret_cast<const char*>(p + i);
  const char* const end = reinterpret_cast<const char*>(p) + std::min(n, i + kRunSize);
  const char* q = start + simd::FindFirstOf(std::string_view(start, static_cast<std::size_t>(end - start)), *stops);
  int escaped = EscapedRunByte(q, end, *stops);
  if (escaped < 0) {
    // The common case: the run goes to the handler as it stands.
    if (q != start) handler.Text(std::string_view(start, static_cast<std::size_t>(q - start)));
    return static_cast<std::size_t>(q - reinterpret_cast<const char*>(p));
  }
  // A run with escapes is gathered in the run buffer, which holds it: the
  // run never has more bytes than were read.
  char* out = std::copy(start, q, run_);
  do {
    *out++ = static_cast<char>(escaped);
    q += 4;
    const std::size_t run = simd::FindFirstOf(std::string_view(q, static_cast<std::size_t>(end - q)), *stops);
    // The short runs between escapes are moved sixteen bytes at a time, the
    // bytes after the run included: the buffer has room for them too.
    if (run <= kShortRun && static_cast<std::size_t>(end - q) >= kShortRun) {
      std::memcpy(out, q, kShortRun);
    } else {
      std::memcpy(out, q, run);
    }
    out += run;
    q += run;
  } while ((escaped = EscapedRunByte(q, end, *stops)) >= 0);
  handler.Text(std::string_view(run_, static_cast<std::size_t>(out - run_)));
  return static_cast<std::size_t>(q - reinterpret_cast<const char*>(p));
}

// A hex escape whole before `end` that yields a byte of a run is what the
// state machine would make of it, taken in one step: its byte, or -1 when
// `q` holds no such escape.
inline int RtfTokenizer::EscapedRunByte(const char* q, const char* end, const simd::ByteSet& stops) {
  if (end - q < 4 || q[0] != '\\' || q[1] != '\'') return -1;
  const int high = HexDigitValue(static_cast<unsigned char>(q[2]));
  const int low = HexDigitValue(static_cast<unsigned char>(q[3]));
  if (high < 0 || low < 0 || stops.Holds(static_cast<unsigned char>(high * 16 + low))) return -1;
  return high * 16 + low;
}

template <typename Handler>
void RtfTokenizer::TextByte(unsigned char c, Handler& handler) {
  if (star_ && c != '\\') {
    star_ = false;
    handler.ControlSymbol('*');
  }
  if (c == '{') {
    handler.OpenGroup();
  } else if (c == '}') {
    handler.CloseGroup();
  } else if (handler.Skipping()) {
    return;
  } else if (c == '\\') {
    state_ = State::Escape;
    wordLength_ = 0;
  } else {
    handler.Character(c);
  }
}

template <typename Handler>
void RtfTokenizer::EscapeByte(unsigned char c, Handler& handler) {
  if (c >= 'a' && c <= 'z') {
    state_ = State::ControlWord;
    word_[0] = static_cast<char>(c);
    wordLength_ = 1;
    return;
  }
  state_ = State::Text;
  if (star_) {
    // No control word follows the star: the group is starred all the same,
    // and this backslash stands in it as in any skipped group.
    star_ = false;
    handler.ControlSymbol('*');
    TextByte(c, handler);
    return;
  }
  switch (c) {
    case '\'':
    case '<':
      state_ = c == '\'' ? State::HexEscape : State::DecimalEscape;
      paramLength_ = 0;
      return;
    case '*': star_ = true; return;
    default: handler.ControlSymbol(c); return;
  }
}

template <typename Handler>
void RtfTokenizer::ParameterByte(unsigned char c, Handler& handler) {
  if (IsDigit(c) || (c == '-' && paramLength_ == 0)) {
    if (paramLength_ < kMaxKept) param_[paramLength_++] = static_cast<char>(c);
    return;
  }
  state_ = State::Text;
  const std::string_view name(word_, static_cast<std::size_t>(wordLength_));
  const bool hasValue = std::any_of(param_, param_ + paramLength_, [](char d) { return IsDigit(d); });
  const RtfControlWord word{name, ParameterValue(), hasValue, star_};
  star_ = false;
  if (name == "bin" && !handler.Skipping()) {
    binaryLeft_ = std::max(0, word.value);
    if (binaryLeft_ > 0) state_ = State::Binary;
    if (c == ' ') return;
    if (binaryLeft_ > 0) {
      // No blank: the byte that ended the word is the data's first.
      const char first = static_cast<char>(c);
      handler.Binary(std::string_view(&first, 1));
      if (--binaryLeft_ == 0) state_ = State::Text;
      return;
    }
    TextByte(c, handler);
    return;
  }
  handler.ControlWord(word);
  // The blank that ends a control word belongs to it, even when the word
  // has just opened a skipped group.
  if (c == ' ') return;
  TextByte(c, handler);
}

template <typename Handler>
void RtfTokenizer::HexEscapeByte(unsigned char c, Handler& handler) {
  param_[paramLength_++] = static_cast<char>(c);
  if (paramLength_ < 2) return;
  state_ = State::Text;
  const int high = HexDigitValue(static_cast<unsigned char>(param_[0]));
  const int low = HexDigitValue(static_cast<unsigned char>(param_[1]));
  if (high < 0 || low < 0) return;
  TextByte(static_cast<unsigned char>(high * 16 + low), handler);
}

template <typename Handler>
void RtfTokenizer::DecimalEscapeByte(unsigned char c, Handler& handler) {
  if (c != '>') {
    if (paramLength_ < kMaxKept) param_[paramLength_++] = static_cast<char>(c);
    return;
  }
  state_ = State::Text;
  // The low byte of the number, computed modulo 2^32 so that no length of
  // digits overflows.
  const std::string_view kept(param_, static_cast<std::size_t>(paramLength_));
  const bool negative = !kept.empty() && kept[0] == '-';
  std::uint32_t value = 0;
  for (std::size_t k = negative ? 1 : 0; k < kept.size() && IsDigit(kept[k]); ++k) {
    value = value * 10 + static_cast<std::uint32_t>(kept[k] - '0');
  }
  if (negative) value = 0u - value;
  TextByte(static_cast<unsigned char>(value & 0xFF), handler);
}

inline std::int32_t RtfTokenizer::ParameterValue() const {
  const std::string_view kept(param_, static_cast<std::size_t>(paramLength_));
  const bool negative = !kept.empty() && kept[0] == '-';
  constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (std::size_t k = negative ? 1 : 0; k < kept.size(); ++k) {
    value = std::min(value * 10 + (kept[k] - '0'), kLimit + 1);
  }
  if (negative) return static_cast<std::int32_t>(-value);
  return static_cast<std::int32_t>(std::min(value, kLimit));
}

}  // namespace varlo
