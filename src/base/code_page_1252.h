// Code page 1252, the 8-bit character set of every file Varlo reads and
// writes.
//
// Text stays in code page 1252 bytes everywhere in the core; it is turned
// into Unicode only where it meets a widget, the clipboard or a terminal.
// The mapping is a bijection over all 256 bytes: the five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control
// characters of the same value, as Windows itself maps them.
//
// The case folding here stands in for the locale's case-insensitive
// comparison: A-Z, À-Þ (except ×), Š, Œ, Ž and Ÿ fold to their lower-case
// forms, and the folded texts are compared as unsigned bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varlo::cp1252 {

[[nodiscard]] char32_t ToUnicode(unsigned char byte);

// The byte for a Unicode character, or nothing when the code page lacks it.
[[nodiscard]] std::optional<unsigned char> FromUnicode(char32_t character);

[[nodiscard]] std::string ToUtf8(std::string_view bytes);

// Nothing when the UTF-8 is malformed or holds a character the code page lacks.
[[nodiscard]] std::optional<std::string> FromUtf8(std::string_view utf8);

[[nodiscard]] unsigned char FoldCase(unsigned char byte);
[[nodiscard]] std::string FoldCase(std::string_view bytes);

// Negative, zero or positive as a sorts before, with or after b once both are
// folded.
[[nodiscard]] int CompareIgnoringCase(std::string_view a, std::string_view b);

}  // namespace varlo::cp1252
