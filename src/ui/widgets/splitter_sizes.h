// Sizing one side of a two-widget splitter.
#pragma once

class QSplitter;

namespace varlo {

// Gives widget `index` (0 or 1) of `splitter` `size` pixels and the other
// what is left of the splitter's present size (at least 1 pixel). A splitter
// that is not laid out yet has no size to share: call this once it is shown.
void SetPanelSize(QSplitter& splitter, int index, int size);

}  // namespace varlo
