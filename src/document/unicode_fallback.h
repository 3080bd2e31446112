// The letter of code page 1252 that stands for a letter of old prints the
// code page lacks: the long s is read as "s", so that a search for "estoit"
// finds "eſtoit", whatever stand-in the writer of the RTF chose (LibreOffice
// and pandoc write "?").
#pragma once

#include <optional>

namespace varlo {

[[nodiscard]] constexpr std::optional<unsigned char> NearestCodePageLetter(char32_t character) {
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
    default: return std::nullopt;
  }
}

}  // namespace varlo
