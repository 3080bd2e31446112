// What the Find dialog's string list does to a window's search strings,
// apart from the widgets that show it.
//
// While the list has lines, line i shows the `text` of string i, and the
// list and the strings change together. While it has none, the edit box is
// the search: its trimmed text is the value of the request's only string
// (the live string), or there is no string at all once the box is empty.
// Texts are code page 1252 bytes, compared byte for byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "search/search_string.h"

namespace varlo {

// The live string after a change of the edit box to `value` (trimmed): made
// when there is no string (even for an empty value), removed with every
// other string when `value` is empty, otherwise given `value`.
void FollowEditBox(cArrowList& strings, std::string_view value);

// Appends a new string of `value`, with every other field zero.
cArrow& AppendString(cArrowList& strings, std::string_view value);

// Whether `lines` show `strings`, the edit box holding `edit` (trimmed): one
// line per string with its text, or no line and either no string with an
// empty box or the live string holding the box's text.
[[nodiscard]] bool LinesShowStrings(const std::vector<std::string>& lines, const cArrowList& strings,
                                    std::string_view edit);

// The lines that show `strings`: their texts in order, and none for a lone
// string without text, which is a live string left by an emptied box.
[[nodiscard]] std::vector<std::string> LinesOfStrings(const cArrowList& strings);

// The string that "Position" and "Exclure" change: the only string when
// there is exactly one, otherwise the one of the current line; null when
// there is none.
[[nodiscard]] cArrow* PlacedString(cArrowList& strings, int currentLine);

// Removes the strings of the given lines (in any order, each once).
void RemoveLines(cArrowList& strings, std::vector<int> lines);

}  // namespace varlo
