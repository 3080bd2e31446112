// "A &propos" and "&Aide" of the main window.
//
// The About file is looked for in the current folder, then in the program
// folder, and shown in the information window; the help file, beside the
// program, is opened by the desktop. A file that is missing, or a help
// file the desktop cannot open, is told in a warning over `window`.
#pragma once

class QWidget;

namespace varlo {

struct Desktop;

void ShowAbout(Desktop& desktop, QWidget& window);
void ShowHelp(Desktop& desktop, QWidget& window);

}  // namespace varlo
