// A small reader of RTF formatting, for the information window: the text
// of an RTF file with its bold, italic, underline, strike-out, font, font
// size and colour, its paragraphs with their alignment, indents and
// spacing, and its line breaks and tabs.
//
// The document's own reader keeps only the plain text; this one keeps the
// look and drops what an information file needs no more than a reader
// does: font and colour tables once read, style sheets, document
// information, pictures, objects, headers, footers, notes, field
// instructions (their results stay) and every group marked "\*". Text is
// code page 1252; \uN characters are read as Unicode and their stand-ins
// passed over. On any input the reader ends, in time linear in its size.
#pragma once

#include <string_view>

class QTextDocument;

namespace varlo {

// Whether the bytes are RTF: they begin with "{\rtf".
[[nodiscard]] bool IsRtf(std::string_view bytes);

// Replaces the content of `document` with the formatted text of `rtf`.
void ReadFormattedRtf(std::string_view rtf, QTextDocument& document);

}  // namespace varlo
