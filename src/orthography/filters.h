// Filters on found words: the patterns of a filter line and the test that
// keeps or drops a word.
//
// A filter line reads "code:heading=pattern,pattern,...". Each pattern is
// taken as written (spaces and case kept) and compared with the upper-case
// form of the text, so a pattern in lower case never matches. Its anchors:
//   ^PRE    the word begins with PRE
//   MENT$   the word ends with MENT
//   ^PRE$   the word is PRE
//   PRE     the word contains PRE
// When symbols are skipped, the Symbol bytes of the text are passed over and
// do not count. A list of filters accepts a word when it is empty or when one
// of its filters accepts the word. Filters copy their patterns: reloading the
// rules does not change filters already made active.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orthography/rule_tables.h"

namespace varlo {

enum Anchor { AnchorNone = 0, AnchorStart = 1, AnchorEnd = 2, AnchorBoth = 4 };

struct cFilter {
  std::string pattern;  // without its anchors, never empty
  Anchor anchor = AnchorNone;
};

using cFilterList = std::vector<cFilter>;

// Appends the patterns of `line`, in their order: the text after its first
// '=', split at each ','. Empty pieces, and pieces that are only anchors,
// add nothing.
void AddFilterPatterns(cFilterList& list, std::string_view line);

void ClearFilters(cFilterList& list);

// Makes the filter of one `[Filters]` line active: its patterns join `list`
// and its name (the line up to its first '=') joins `names`, after ", "
// when names stand there already.
void ActivateFilterLine(cFilterList& list, std::string& names, std::string_view line);

// Whether the word of `n` bytes at `start` (first to last Letter) passes the
// filters. `start` points into a NUL-terminated text: a pattern anchored at
// one end only may be compared with the bytes that follow the word.
bool FilterAccepts(const RuleTables& tables, const char* start, int n, bool skipSymbols, const cFilterList& list);

// Whether the text at `q`, a position in a NUL-terminated text, begins with
// the filter's pattern; the walk is not bounded by any word.
bool PatternMatches(const RuleTables& tables, const char* q, const cFilter& filter, bool skipSymbols);

}  // namespace varlo
