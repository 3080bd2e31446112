// The reader of RTF with its look, for the information window: the text of
// an RTF file as paragraphs of runs, each run in one character look (bold,
// italic, underline, strike-out, font, size, colour, super- or subscript),
// each paragraph with its alignment, indents and spacing. It reads the same
// RTF as the document reader, through the same tokenizer (rtf_tokenizer.h);
// what it keeps is the look, and what a reader of the information needs no
// more than a reader of a document is dropped: font and colour tables once
// read, style sheets, document information, pictures, objects, headers,
// footers, notes, field instructions (their results stay), list tables and
// every starred group but a field result.
//
// Text is code page 1252 and \uN characters are Unicode (N below 0 counts
// from 65536), with their \ucN fallback characters passed over. Runs hold
// UTF-16; a line break (\line) is U+2028 in its run, \tab and \cell are a
// tab, \~ a no-break space, \- nothing. On any input the reader ends, in
// time linear in its size; there is always at least one paragraph.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varlo {

// Whether the bytes are RTF: they begin with "{\rtf".
[[nodiscard]] bool IsRtf(std::string_view bytes);

struct RunLook {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int halfPoints = 24;
  // 0xRRGGBB from the colour table; none for the default colour.
  std::optional<std::uint32_t> colour;
  // The font table's name for the run's font (code page 1252, trimmed);
  // empty for the default font.
  std::string font;
  // -1 subscript, 1 superscript.
  int vertical = 0;

  bool operator==(const RunLook&) const = default;
};

struct FormattedRun {
  std::u16string text;
  RunLook look;
};

enum class ParagraphAlignment : unsigned char { Left, Centre, Right, Justify };

// Indents and spacing in twips.
struct ParagraphLook {
  ParagraphAlignment alignment = ParagraphAlignment::Left;
  int left = 0;
  int right = 0;
  int first = 0;
  int before = 0;
  int after = 0;
};

struct FormattedParagraph {
  ParagraphLook look;
  std::vector<FormattedRun> runs;
};

[[nodiscard]] std::vector<FormattedParagraph> ReadFormattedRtf(std::string_view rtf);

}  // namespace varlo
