#include "orthography/filters.h"

namespace varlo {
namespace {

// Walks the text from `q` and `pattern` together and returns the byte after
// the last one compared, or null on a difference, at the text's NUL, or on
// reaching `end` (null for no bound) before the pattern is equalled.
const char* MatchEnd(const RuleTables& tables, const char* q, const char* end, std::string_view pattern,
                     bool skipSymbols) {
  std::size_t matched = 0;
  while (matched < pattern.size()) {
    if (q == end || *q == '\0') return nullptr;
    const auto byte = static_cast<unsigned char>(*q);
    ++q;
    if (skipSymbols && tables.ClassOf(byte) == Symbol) continue;
    if (tables.upperTable[byte] != static_cast<unsigned char>(pattern[matched])) return nullptr;
    ++matched;
  }
  return q;
}

bool WordContains(const RuleTables& tables, const char* start, const char* end, const cFilter& filter,
                  bool skipSymbols) {
  for (const char* q = start; q < end; ++q) {
    if (MatchEnd(tables, q, end, filter.pattern, skipSymbols) != nullptr) return true;
  }
  return false;
}

bool WordEquals(const RuleTables& tables, const char* start, const char* end, const cFilter& filter, bool skipSymbols) {
  const char* q = MatchEnd(tables, start, end, filter.pattern, skipSymbols);
  if (q == nullptr) return false;
  while (skipSymbols && q < end && tables.ClassOf(static_cast<unsigned char>(*q)) == Symbol) ++q;
  return q == end;
}

// Steps back from the word's end over as many Letters as the pattern holds,
// passing other bytes uncounted, and compares from there. A word with fewer
// Letters than the pattern does not end with it; the step back never leaves
// the word.
bool WordEndsWith(const RuleTables& tables, const char* start, const char* end, const cFilter& filter,
                  bool skipSymbols) {
  const char* q = end;
  for (std::size_t letters = 0; letters < filter.pattern.size();) {
    if (q == start) return false;
    --q;
    if (tables.ClassOf(static_cast<unsigned char>(*q)) == Letter) ++letters;
  }
  return PatternMatches(tables, q, filter, skipSymbols);
}

bool FilterAcceptsWord(const RuleTables& tables, const char* start, int n, bool skipSymbols, const cFilter& filter) {
  if (n < 0 || static_cast<std::size_t>(n) < filter.pattern.size()) return false;
  const char* end = start + n;
  switch (filter.anchor) {
    case AnchorNone: return WordContains(tables, start, end, filter, skipSymbols);
    case AnchorStart: return PatternMatches(tables, start, filter, skipSymbols);
    case AnchorEnd: return WordEndsWith(tables, start, end, filter, skipSymbols);
    case AnchorBoth: return WordEquals(tables, start, end, filter, skipSymbols);
  }
  return false;
}

cFilter FilterOfPiece(std::string_view piece) {
  cFilter filter;
  if (piece.starts_with('^')) {
    filter.anchor = AnchorStart;
    piece.remove_prefix(1);
  }
  if (piece.ends_with('$')) {
    filter.anchor = filter.anchor == AnchorStart ? AnchorBoth : AnchorEnd;
    piece.remove_suffix(1);
  }
  filter.pattern = piece;
  return filter;
}

}  // namespace

void AddFilterPatterns(cFilterList& list, std::string_view line) {
  const std::size_t divider = line.find('=');
  if (divider == std::string_view::npos) return;
  std::string_view rest = line.substr(divider + 1);
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string_view piece = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    // A piece that is only an anchor would accept every word and make every
    // other filter of the list pointless.
    cFilter filter = FilterOfPiece(piece);
    if (!filter.pattern.empty()) list.push_back(std::move(filter));
  }
}

void ClearFilters(cFilterList& list) { list.clear(); }

void ActivateFilterLine(cFilterList& list, std::string& names, std::string_view line) {
  AddFilterPatterns(list, line);
  if (!names.empty()) names += ", ";
  names += line.substr(0, line.find('='));
}

bool PatternMatches(const RuleTables& tables, const char* q, const cFilter& filter, bool skipSymbols) {
  return MatchEnd(tables, q, nullptr, filter.pattern, skipSymbols) != nullptr;
}

bool FilterAccepts(const RuleTables& tables, const char* start, int n, bool skipSymbols, const cFilterList& list) {
  if (list.empty()) return true;
  for (const cFilter& filter : list) {
    if (FilterAcceptsWord(tables, start, n, skipSymbols, filter)) return true;
  }
  return false;
}

}  // namespace varlo
