/*
 * Finds a stored filter line by its code, and turns the stored lines into list entries with
 * translated headings, in stored order.
 */
#include <algorithm>

#include "base/language_tables.h"
#include "orthography/rules_file.h"

namespace varlo {

// The first match wins; the pointer refers into `tables.filterLines` and lasts only until that
// list changes.
const std::string* FindFilterLine(const RuleTables& tables, std::string_view code) {
  for (const std::string& line : tables.filterLines) {
    // The size test keeps the index in range; the ':' stops code "A" from matching "AB:X".
    if (line.size() > code.size() && line.starts_with(code) && line[code.size()] == ':') {
      return &line;
    }
  }
  return nullptr;
}

std::vector<std::string> FilterListEntries(const RuleTables& tables, const LanguageTables& language) {
  std::vector<std::string> entries;
  entries.reserve(tables.filterLines.size());
  for (const std::string& line : tables.filterLines) {
    const std::size_t headingStart = std::min<std::size_t>(2, line.size());
    // Without a '=' the heading runs to the line's end.
    const std::size_t headingEnd = std::min(line.find('='), line.size());
    // For "A=X" the start is 2 and the end 1: without this test the unsigned length would wrap.
    const std::string_view heading = headingEnd > headingStart
                                         ? std::string_view(line).substr(headingStart, headingEnd - headingStart)
                                         : std::string_view();
    entries.push_back(line.substr(0, headingStart) + language.TranslateText(heading));
  }
  return entries;
}

}  // namespace varlo
