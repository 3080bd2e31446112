// The fonts of the desktop program: Arial where it is installed, Liberation
// Sans (metrically the same) where it is not.
#pragma once

#include <QFont>

namespace varlo {

// Makes "Arial" fall back to Liberation Sans and sets the application's
// font. Called once, before the first widget is made.
void InstallFonts();

// The text panes: Arial, 13 pixels high.
[[nodiscard]] QFont TextFont();

}  // namespace varlo
