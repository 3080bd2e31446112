// The fast way of reading a plain text document, one without a backslash:
// with no control word and no escape, no group state can arise, so every
// byte stands for itself. Carriage returns, NUL and braces are dropped, a
// line feed ends a paragraph, a marker character makes its mark, and all
// else is copied as it is: exactly what RtfReader makes of the same bytes.
//
// The text is cut into regions that end at line feeds. With more than one
// thread the regions are measured first, so that each knows where its text
// and view positions begin, and then copied side by side; the marks and
// lines they found are numbered in reading order at the end. On one thread
// the bytes may also become the text where they lie, with no second buffer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "document/marker_chars.h"

namespace varlo {

class cRtf;

// Regions are not cut smaller than this: below it a task costs more than
// it saves.
inline constexpr std::size_t kSmallestPlainTextRegion = std::size_t{1} << 18;

// Reads `bytes` into `document` as RtfReader would, on `threads` threads
// (0 and 1 both mean one), and returns true. Returns false for bytes that hold a
// backslash, or that are too many for this way of reading (see
// rtf_reader.h for the bound of view positions); the document is then to be
// read afresh by RtfReader.
[[nodiscard]] bool ReadPlainText(cRtf& document, std::string_view bytes, const MarkerChars& markers, int threads,
                                 std::size_t smallestRegion = kSmallestPlainTextRegion);

// Reads `bytes` into `document` as ReadPlainText does on one thread, and
// returns true, turning them into the document's text where they lie:
// `bytes` becomes the text and is left empty. Returns false, with `bytes`
// untouched, where ReadPlainText would. Room for one byte more than `bytes`
// holds lets the final paragraph end in without a copy.
[[nodiscard]] bool ReadPlainTextInPlace(cRtf& document, std::string& bytes, const MarkerChars& markers);

}  // namespace varlo
