// The footnotes of a document, in reading order.
//
// A note's text has no NUL in it; its paragraph ends are line feeds. Its page
// is the page on which its anchor character stands, so pages never decrease
// along a cNoteList.
#pragma once

#include <string>
#include <vector>

namespace varlo {

struct cNote {
  std::string text;
  int page = 0;
};

using cNoteList = std::vector<cNote>;

}  // namespace varlo
