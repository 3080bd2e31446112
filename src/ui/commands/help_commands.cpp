/*
 * Looks up the About and help files and passes them to the information window or the desktop, with
 * a translated warning when that fails.
 */
#include "ui/commands/help_commands.h"

#include <QDir>
#include <QFileInfo>
#include <string_view>

#include "ui/forms/desktop.h"
#include "ui/forms/frm_info.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/ui_services.h"

namespace varlo {
namespace {

constexpr char kAboutFile[] = "Varlo_About.txt";
constexpr char kHelpFile[] = "Varlo_Help.htm";

// `after` goes untranslated on a line of its own, and an empty one adds no line.
void Warn(Desktop& desktop, QWidget& window, std::string_view frenchUtf8, const QString& after) {
  QString text = Translated(desktop.process.language, frenchUtf8);
  if (!after.isEmpty()) text += "\n" + after;
  desktop.ui.Warn(&window, text);
}

}  // namespace

void ShowAbout(Desktop& desktop, QWidget& window) {
  // The file name is joined without a separator, so `programFolder` has to end in one.
  const QString inProgramFolder = FromNativePath(desktop.process.programFolder) + kAboutFile;
  // Loading is itself the test: a file that fails in the current folder lets the program folder be
  // tried.
  for (const QString& path : {QDir::current().filePath(kAboutFile), inProgramFolder}) {
    if (desktop.info->LoadFile(path)) {
      (void)desktop.info->Show(desktop.ui);
      return;
    }
  }
  Warn(desktop, window, "Fichier non trouvé :", kAboutFile);
}

void ShowHelp(Desktop& desktop, QWidget& window) {
  const QString path = FromNativePath(desktop.process.programFolder) + kHelpFile;
  // Checked first, so that a missing file is told apart from one the desktop cannot open.
  if (!QFileInfo(path).isFile()) {
    Warn(desktop, window, "Fichier non trouvé :", path);
  } else if (!desktop.ui.OpenWithDesktop(path)) {
    Warn(desktop, window, "Application non trouvé", {});
  }
}

}  // namespace varlo
