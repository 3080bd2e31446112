/*
 * Takes one chosen language file through loading, the settings and the display, in that order; a
 * cancelled dialog or a failed load returns before the settings or any window is touched.
 */
#include "ui/forms/language_command.h"

#include <optional>
#include <string>

#include "app/ini_file.h"
#include "app/settings.h"
#include "app/window_core.h"
#include "ui/forms/desktop.h"
#include "ui/forms/frm_main.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/qt_translation.h"
#include "ui/platform/ui_services.h"

namespace varlo {

void LanguageCommand(Desktop& desktop, TfrmMain& window) {
  Process& process = desktop.process;
  FileDialogRequest request;
  request.filter = "Lang file (*.lng)|*.lng";
  request.defaultExtension = "lng";
  request.folder = FromNativePath(process.programFolder);
  const std::optional<QString> chosen = desktop.ui.ChooseFileToOpen(&window, request);
  if (!chosen) return;
  const std::string path = ToNativePath(*chosen);
  if (!process.language.LoadLanguage(path, window.Core().Sink())) return;

  // A failed load or write of the settings is only reported: the language is already loaded in the
  // process, so the windows below still change over to it.
  IniFile settings;
  if (!settings.Load(process.settingsFile) || !WriteLanguageSetting(settings, path)) {
    ReportUnwritableSettings(desktop, &window);
  }
  UseQtTranslation(process.language.LanguageCode());
  for (TfrmMain* each : *desktop.mainWindows) each->ApplyWindowLanguage();
}

}  // namespace varlo
