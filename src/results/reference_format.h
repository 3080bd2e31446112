// The page and folio reference written after targets and extracts.
//
// A reference is "p", the page, a tab, "f", the folio, then "R" for a recto
// or "V" for a verso; page and folio have at least four digits, with
// leading zeros. A place before every page and folio mark is p0000, f0000R.
#pragma once

#include <cstddef>
#include <string>

namespace varlo {

// `side` is the folio mark's side: 0 recto, any other value verso.
[[nodiscard]] std::string FormatReference(int page, int folio, int side);
// The same reference appended to `out`, for a writer that builds its lines
// in one buffer.
void AppendReference(std::string& out, int page, int folio, int side);

// The most bytes a reference takes: "p", a sign and ten digits, a tab, "f",
// a sign and ten digits, the side.
inline constexpr std::size_t kMostReferenceBytes = 27;
// The same reference written at `at`, which has room for
// kMostReferenceBytes; returns the end of what it wrote. For a writer that
// writes many references between two appends.
char* PutReference(char* at, int page, int folio, int side);

}  // namespace varlo
