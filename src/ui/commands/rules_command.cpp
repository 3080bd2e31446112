/*
 * Loads a chosen rules file into the process's tables, records it in the settings and refills the
 * filter lists built from those tables.
 */
#include "ui/commands/rules_command.h"

#include <optional>

#include "app/ini_file.h"
#include "app/settings.h"
#include "orthography/rules_file.h"
#include "ui/forms/desktop.h"
#include "ui/forms/frm_find.h"
#include "ui/forms/frm_word.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/ui_services.h"

namespace varlo {

void RulesCommand(Desktop& desktop, QWidget* window) {
  Process& process = desktop.process;
  FileDialogRequest request;
  request.filter = "Rule file (*.rul)|*.rul";
  request.defaultExtension = "rul";
  request.folder = FromNativePath(process.programFolder);
  const std::optional<QString> chosen = desktop.ui.ChooseFileToOpen(window, request);
  if (!chosen) return;
  const std::string path = ToNativePath(*chosen);
  // Loading comes first, so a file that fails to load is never recorded.
  if (!LoadRules(process.rules, path)) return;

  IniFile settings;
  // The new rules are already in force here, so a failed save is reported and the lists are still
  // refilled.
  if (!settings.Load(process.settingsFile) || !WriteRulesSetting(settings, path)) {
    ReportUnwritableSettings(desktop, window);
  }
  desktop.find->FillFilters();
  desktop.word->FillFilters();
}

}  // namespace varlo
