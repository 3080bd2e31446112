#include "ui/forms/first_window.h"

#include <QAction>
#include <QMetaObject>
#include <string>

#include "app/ini_file.h"
#include "app/settings.h"
#include "app/start_files.h"
#include "base/parallel_tasks.h"
#include "collections/load_at_start.h"
#include "orthography/genor_rules.h"
#include "orthography/rules_file.h"
#include "ui/commands/start_filters.h"
#include "ui/forms/desktop.h"
#include "ui/forms/frm_main.h"
#include "ui/forms/frm_start.h"
#include "ui/forms/text_area.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/qt_translation.h"

namespace varlo {
namespace {

// Said once the first window is up, before the commands it would have run.
constexpr char kCommandLineUnread[] =
    "La ligne de commande n'a pas \xE9t\xE9 lue : un argument contient un caract\xE8re "
    "hors du jeu Windows 1252.";

// Files named on the command line arrive in code page 1252; the file
// system wants its own bytes back.
std::string NativeStartPath(const std::string& option) { return ToNativePath(ToQString(option)); }

}  // namespace

void SetUpFirstWindow(Desktop& desktop, TfrmMain& window) {
  desktop.mainWindows.emplace();
  Process& process = desktop.process;
  StartupOptions& startup = process.startup;
  WindowCore& core = window.Core();
  // Settings, rules and a language that cannot be read leave their defaults, silently.
  const StartFiles start = LoadStartFiles(process,
                                          {.rulesFile = NativeStartPath(startup.rulesFile),
                                           .languageFile = NativeStartPath(startup.languageFile),
                                           .rulesInProgramFolder = true},
                                          core.Sink());
  desktop.documentFolder = start.program.documentPath;
  desktop.threads = start.program.threads;
  core.SetThreads(ThreadsFor(desktop.threads));
  window.ApplyWindowSettings(ReadWindowSettings(start.settings, window.Texts().width() - 10));
  UseQtTranslation(process.language.LanguageCode());
  window.ApplyWindowLanguage();
  if (!startup.commandLineRead) {
    const std::string text = process.language.TranslateText(kCommandLineUnread);
    QMetaObject::invokeMethod(
        &window, [&core, text] { core.Sink().ShowWarning(text); }, Qt::QueuedConnection);
  }
  startup.rulesFile.clear();
  startup.languageFile.clear();
  for (auto [collection, option] :
       {std::pair{&process.corpus, &startup.corpusFile}, std::pair{&core.Thesaurus(), &startup.thesaurusFile}}) {
    std::string path = NativeStartPath(*option);
    option->clear();
    LoadCollectionAtStart(*collection, path, core.Sink(), process.language);
  }
  cFilterList filters;
  std::string filterNames;
  ActivateStartFilters(process.rules, startup.filterList, filters, filterNames);
  core.SetFilters(std::move(filters), std::move(filterNames));

  // A command that is disabled when it runs does nothing: without a
  // document or a corpus the search strings wait for the next "&Rechercher".
  const MainMenus& menus = window.Menus();
  if (!startup.startDocument.empty()) {
    QMetaObject::invokeMethod(
        &window, [open = menus.mnuOpen] { open->trigger(); }, Qt::QueuedConnection);
  }
  if (startup.searchStrings) {
    QMetaObject::invokeMethod(
        &window, [find = menus.mnuFind] { find->trigger(); }, Qt::QueuedConnection);
  }
}

void ShutDownLastWindow(Desktop& desktop, const TfrmMain& window) {
  Process& process = desktop.process;
  IniFile settings;
  if (!settings.Load(process.settingsFile) || !WriteWindowSettings(settings, window.CurrentWindowSettings()) ||
      !WriteThreadsSetting(settings, desktop.threads)) {
    ReportUnwritableSettings(desktop, nullptr);
  }
  ResetRules(process.rules);
  FreeGenorRules(process.genorRules);
  process.language.ResetLanguage();
  desktop.mainWindows.reset();
  if (desktop.start != nullptr) desktop.start->close();
}

}  // namespace varlo
