// Classes of single bytes, as the file formats Varlo reads define them:
// ASCII digits and letters, whatever the locale, and the hexadecimal digits
// that RTF writes in \'hh escapes and picture data.
#pragma once

namespace varlo {

[[nodiscard]] constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
[[nodiscard]] constexpr bool IsDigit(char c) { return IsDigit(static_cast<unsigned char>(c)); }

// a to z and A to Z.
[[nodiscard]] constexpr bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
[[nodiscard]] constexpr bool IsLetter(char c) { return IsLetter(static_cast<unsigned char>(c)); }

// 0 to 15 for "0" to "9", "a" to "f" and "A" to "F"; -1 for any other byte.
[[nodiscard]] constexpr int HexDigitValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace varlo
