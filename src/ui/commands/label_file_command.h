// The label file "label.txt", written in the current folder by a press on
// the toolbar's background: the menus of the first main window, then that
// window's controls, then those of the shared dialogs, each form under its
// own name, as a starting point for a language file.
#pragma once

namespace varlo {

struct Desktop;

// Needs a main window open. A file that cannot be written is not told.
void WriteProgramLabelFile(const Desktop& desktop);

}  // namespace varlo
