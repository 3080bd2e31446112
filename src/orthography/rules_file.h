// The rules file (.rul): its reader, the reset to defaults, and the two
// look-ups through which the filter lines are offered to the user.
//
// A rules file is 8-bit text read in lines of at most 127 bytes; a longer
// physical line is read as several lines of 127 bytes. A line ends at its
// first CR, LF or NUL; empty lines and lines beginning with ';' are skipped.
// The sections "[Markers]" (also the lines before the first header),
// "[Separators]", "[Uppers]", "[Substitutions]", "[Vowels]", "[Consonants]"
// and "[Filters]" fill the tables; any other header, "[Genor]" included,
// starts a section whose lines are ignored. Malformed lines are skipped
// silently. Once the file is read the tables are replaced whole; a file that
// cannot be read leaves them as they were.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "orthography/rule_tables.h"

namespace varlo {

class LanguageTables;
class MessageSink;

// Reads the rules file at `path` into `tables`. False, with `tables`
// unchanged, when the file cannot be opened or read.
[[nodiscard]] bool LoadRules(RuleTables& tables, const std::string& path);
// The same, and a warning through `sink` when a marker of value 0 (Note=0,
// Glyph=, ...) fell back to its default.
[[nodiscard]] bool LoadRules(RuleTables& tables, const std::string& path, const LanguageTables& language,
                             MessageSink& sink);

// Resets `tables` and reads the text of a whole rules file into them. A
// marker whose value is 0 keeps its default, since the text never holds a
// NUL; the words of those markers ("Note", "Glyph", ...) are returned.
std::vector<std::string_view> ReadRules(RuleTables& tables, std::string_view contents);

// Every table back to its default, both lists empty.
void ResetRules(RuleTables& tables);

// Reads one character as the rules file writes it, at `cursor` in `line`, and
// moves the cursor past it:
//   a byte that is not '0'..'9' stands for itself;
//   "0x" and one or two of '0'..'9', 'a'..'f' is a hexadecimal code (only
//   lower-case digits count; "0x" alone is 0, the cursor left after the x);
//   otherwise one to three decimal digits, modulo 256 (a fourth digit begins
//   the next character, so "097098" is 'a' then 'b').
// At the end of the line the character is 0 and the cursor does not move.
unsigned char ReadCharItem(std::string_view line, std::size_t& cursor);

// The first filter line, in file order, that begins with `code` followed
// directly by ':' (case-sensitive), or null.
const std::string* FindFilterLine(const RuleTables& tables, std::string_view code);

// One entry per filter line, in file order, as the filter lists show it: the
// line's first two bytes (its code and ':') and then the translation of its
// heading, the text from the third byte up to the first '='.
std::vector<std::string> FilterListEntries(const RuleTables& tables, const LanguageTables& language);

}  // namespace varlo
