// Documents saved as UTF-8. A document whose bytes are all valid UTF-8 (a
// byte-order mark allowed first) and that holds at least one multi-byte
// sequence, or begins with the mark, is read as UTF-8: each character
// becomes its code page 1252 byte; a letter of old prints the code page
// lacks becomes its letter (unicode_fallback.h), any other character "?".
// Anything else is code page 1252, as ever: a single byte that no UTF-8
// sequence allows (é written as E9, for instance) anywhere in the file keeps
// the whole document in the code page.
//
// Utf8Check looks at the bytes piece by piece as they are read; Utf8Decoder
// turns them into code page 1252, a sequence cut between two pieces
// included. Valid UTF-8 here is that of RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varlo {

class Utf8Check {
 public:
  void Feed(std::string_view bytes);
  // Whether the bytes seen are a UTF-8 document, by the rule above.
  [[nodiscard]] bool IsUtf8() const;

 private:
  bool invalid_ = false;
  bool multiByte_ = false;
  bool started_ = false;
  bool byteOrderMark_ = false;
  std::string start_;  // the first three bytes, for the mark
  int continuations_ = 0;
  std::uint32_t lowest_ = 0;  // the smallest value the sequence may have
  std::uint32_t value_ = 0;
};

class Utf8Decoder {
 public:
  // Appends the code page 1252 bytes of `bytes` to `out`.
  void Feed(std::string_view bytes, std::string& out);
  // Characters that became "?".
  [[nodiscard]] std::int64_t replaced() const { return replaced_; }

 private:
  bool started_ = false;
  std::string pending_;
  std::int64_t replaced_ = 0;
};

}  // namespace varlo
