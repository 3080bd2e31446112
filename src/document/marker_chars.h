// The characters that stand in a transcription for its marks: a page, a
// recto or verso folio, a glyph picture and a footnote anchor. The rules
// file may name others; these are the defaults until it does.
#pragma once

namespace varlo {

struct MarkerChars {
  unsigned char page = 0xB1;
  unsigned char recto = 0xF2;
  unsigned char verso = 0xBE;
  unsigned char glyph = 0xAD;
  unsigned char note = 0xB9;
};

}  // namespace varlo
