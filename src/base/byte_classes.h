// The value of one hexadecimal digit, as RTF writes them in \'hh escapes and
// picture data: "0" to "9", "a" to "f" and "A" to "F".
#pragma once

namespace varlo {

// 0 to 15, or -1 for a byte that is not a hex digit.
[[nodiscard]] constexpr int HexDigitValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace varlo
