// What a Unicode character that code page 1252 lacks becomes when the RTF
// gives it no fallback of its own (\uc0): the letter of the code page that
// old prints set in its place, so that a search for "estoit" finds "eſtoit",
// and "?" for any other.
#pragma once

namespace varlo {

[[nodiscard]] constexpr unsigned char NearestCodePageLetter(char32_t character) {
  switch (character) {
    case U'\u017F':  // long s
    case U'\u1E9B':  // long s with dot above
      return 's';
    case U'\uA75B':  // r rotunda
      return 'r';
    case U'\u0131':  // dotless i
      return 'i';
    case U'\u0237':  // dotless j
      return 'j';
    default:
      return '?';
  }
}

}  // namespace varlo
