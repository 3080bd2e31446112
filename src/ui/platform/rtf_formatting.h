// The information window's RTF, shown with its look: the formatted runs of
// document/formatted_rtf.h put into a QTextDocument, one block per
// paragraph, in the text font of ui_fonts.h with the runs' own font names
// first.
#pragma once

#include <string_view>

#include "document/formatted_rtf.h"

class QTextDocument;

namespace varlo {

// Replaces the content of `document` with the formatted text of `rtf`.
void ReadFormattedRtf(std::string_view rtf, QTextDocument& document);

}  // namespace varlo
