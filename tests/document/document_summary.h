// Short descriptions of a document's marks and lines, so that a test states
// the whole expected list in one string:
//   marks "p1@0 f1r@4 f1v@9 g2@12#": page 1 at view position 0, folio 1
//   recto at 4, folio 1 verso at 9, glyph 2 at 12 carrying a picture;
//   lines "0+2 4+1": line starts and lengths.
#pragma once

#include <string>

#include "document/rtf_document.h"

namespace varlo::test {

inline std::string DescribeMarks(const cRtf& doc) {
  std::string out;
  for (const cMark& mark : doc.marks) {
    if (!out.empty()) out += ' ';
    out += mark.kind == MarkPage ? 'p' : mark.kind == MarkFolio ? 'f' : mark.kind == MarkGlyph ? 'g' : '?';
    out += std::to_string(mark.number);
    if (mark.kind == MarkFolio) out += mark.side == SideVerso ? 'v' : 'r';
    out += '@' + std::to_string(mark.pos);
    if (mark.picture) out += '#';
  }
  return out;
}

inline std::string DescribeLines(const cRtf& doc) {
  std::string out;
  for (const cLine& line : doc.lines.entries()) {
    if (!out.empty()) out += ' ';
    out += std::to_string(line.start) + '+' + std::to_string(line.length);
  }
  return out;
}

}  // namespace varlo::test
