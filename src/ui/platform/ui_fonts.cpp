/*
 * Registers the Arial fallback and gives the whole application the same font as the text panes.
 */
#include "ui/platform/ui_fonts.h"

#include <QApplication>

namespace varlo {

void InstallFonts() {
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QApplication::setFont(TextFont());
}

QFont TextFont() {
  QFont font("Arial");
  font.setPixelSize(13);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace varlo
