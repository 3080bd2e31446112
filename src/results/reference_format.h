// The page and folio reference written after targets and extracts.
//
// A reference is "p", the page, a tab, "f", the folio, then "R" for a recto
// or "V" for a verso; page and folio have at least four digits, with
// leading zeros. A place before every page and folio mark is p0000, f0000R.
#pragma once

#include <string>

namespace varlo {

// `side` is the folio mark's side: 0 recto, any other value verso.
[[nodiscard]] std::string FormatReference(int page, int folio, int side);
// The same reference appended to `out`, for a writer that builds its lines
// in one buffer.
void AppendReference(std::string& out, int page, int folio, int side);

}  // namespace varlo
