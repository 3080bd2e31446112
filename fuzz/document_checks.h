// What every consumer of a read document relies on, checked after a fuzzed
// reading: the text and the notes hold no NUL, marks and lines never go
// backwards, each mark's marker character stands at its view position, and
// the position look-ups stay inside the document. A failed check traps.
#pragma once

#include <cstddef>

#include "document/marker_chars.h"
#include "document/rtf_document.h"

namespace varlo::fuzz {

inline void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// `inputSize` is the number of bytes read: the text is never longer than
// them and one page mark.
void CheckDocument(const cRtf& document, const MarkerChars& markers, std::size_t inputSize);

}  // namespace varlo::fuzz
