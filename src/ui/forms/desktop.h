// What the forms of the desktop program share: the process-wide values,
// the seam to the user and the desktop, the hidden start form, the dialogs
// made once at start, and the list of open main windows.
//
// One Desktop is made by the program entry (tests make their own) and
// handed by reference to every form. `mainWindows` exists from the moment
// the first main window is made until the last one is destroyed, and holds
// the open main windows in the order they were made; the first window's
// set-up runs exactly when it does not exist yet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/process.h"

class QWidget;

namespace varlo {

class TfrmAddStr;
class TfrmCorpus;
class TfrmExport;
class TfrmFind;
class TfrmGenoa;
class TfrmInfo;
class TfrmMain;
class TfrmResult;
class TfrmStart;
class TfrmThesaurus;
class TfrmWord;
class UiServices;

struct Desktop {
  Desktop(Process& process, UiServices& ui) : process(process), ui(ui) {}

  Process& process;
  UiServices& ui;
  TfrmStart* start = nullptr;
  TfrmFind* find = nullptr;
  TfrmCorpus* corpus = nullptr;
  TfrmThesaurus* thesaurus = nullptr;
  TfrmWord* word = nullptr;
  TfrmInfo* info = nullptr;
  TfrmGenoa* genoa = nullptr;
  TfrmAddStr* addString = nullptr;
  TfrmResult* result = nullptr;
  TfrmExport* exportDialog = nullptr;
  std::optional<std::vector<TfrmMain*>> mainWindows;
  // The folder the open dialog starts in (the `DocumentPath` setting),
  // shared by every main window; empty for the program folder.
  std::string documentFolder;
  // The `Threads` setting: how many threads each window's runs may use,
  // 0 for the machine's cores.
  int threads = 0;
  // How every main window lays out its translation panes: beside the
  // document (false, at every start) or below it.
  bool translationsStacked = false;
};

// Tells the user that the settings file could not be written, naming it.
void ReportUnwritableSettings(Desktop& desktop, QWidget* parent);

// Makes the dialogs every main window shares, in the order of start-up,
// once the first main window exists. They are owned by `desktop.start`.
void CreateSharedDialogs(Desktop& desktop);

}  // namespace varlo
