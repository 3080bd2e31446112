#include "ui/forms/first_window.h"

#include <QAction>
#include <QMetaObject>
#include <string>

#include "app/ini_file.h"
#include "app/settings.h"
#include "collections/load_at_start.h"
#include "orthography/genor_rules.h"
#include "orthography/rules_file.h"
#include "ui/forms/desktop.h"
#include "ui/forms/frm_main.h"
#include "ui/platform/qt_translation.h"
#include "ui/forms/frm_start.h"
#include "ui/platform/qt_text.h"
#include "ui/commands/start_filters.h"
#include "ui/forms/text_area.h"

namespace varlo {
namespace {

// Files named on the command line arrive in code page 1252; the file
// system wants its own bytes back.
std::string NativeStartPath(const std::string& option) { return ToNativePath(ToQString(option)); }

}  // namespace

void SetUpFirstWindow(Desktop& desktop, TfrmMain& window) {
  desktop.mainWindows.emplace();
  Process& process = desktop.process;
  StartupOptions& startup = process.startup;
  WindowCore& core = window.Core();
  IniFile settings;
  (void)settings.Load(process.settingsFile);  // unreadable settings read as defaults
  const ProgramSettings program = ReadProgramSettings(settings);
  desktop.documentFolder = program.documentPath;
  window.ApplyWindowSettings(ReadWindowSettings(settings, window.Texts().width() - 10));

  const std::string rules = StartRulesPath(NativeStartPath(startup.rulesFile), program.rules, process.programFolder);
  if (LoadRules(process.rules, rules, process.language, core.sink)) {
    (void)LoadGenorRules(process.genorRules, process.rules, rules);
  }
  const std::string language =
      StartLanguagePath(program.language, NativeStartPath(startup.languageFile), process.programFolder);
  if (!language.empty()) (void)process.language.LoadLanguage(language, core.sink);
  UseQtTranslation(process.language.LanguageCode());
  window.ApplyWindowLanguage();
  startup.rulesFile.clear();
  startup.languageFile.clear();
  for (auto [collection, option] : {std::pair{&process.corpus, &startup.corpusFile},
                                    std::pair{&core.thesaurus, &startup.thesaurusFile}}) {
    std::string path = NativeStartPath(*option);
    option->clear();
    LoadCollectionAtStart(*collection, path, core.sink, process.language);
  }
  ActivateStartFilters(process.rules, startup.filterList, core.request.filters, core.request.filterNames);

  // A command that is disabled when it runs does nothing: without a
  // document or a corpus the search strings wait for the next "&Rechercher".
  const MainMenus& menus = window.Menus();
  if (!startup.startDocument.empty()) {
    QMetaObject::invokeMethod(&window, [open = menus.mnuOpen] { open->trigger(); }, Qt::QueuedConnection);
  }
  if (startup.searchStrings) {
    QMetaObject::invokeMethod(&window, [find = menus.mnuFind] { find->trigger(); }, Qt::QueuedConnection);
  }
}

void ShutDownLastWindow(Desktop& desktop, const TfrmMain& window) {
  Process& process = desktop.process;
  IniFile settings;
  if (!settings.Load(process.settingsFile) || !WriteWindowSettings(settings, window.CurrentWindowSettings())) {
    ReportUnwritableSettings(desktop, nullptr);
  }
  ResetRules(process.rules);
  FreeGenorRules(process.genorRules);
  process.language.ResetLanguage();
  desktop.mainWindows.reset();
  if (desktop.start != nullptr) desktop.start->close();
}

}  // namespace varlo
