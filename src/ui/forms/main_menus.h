// The main window's menus: the main menu, the grid pop-up and the text
// pop-up, with their captions, shortcuts, separators and enabling at start.
//
// Every item is a QAction whose objectName is its control name, so that the
// language file and the label file find it; the roots of the three menus
// are the menu bar mnuMain, with its QMenus mnuFile ... mnuOptions, and
// the QMenus popGrid and popText. Items that
// have nothing to act on at start are disabled; the commands enable them.
#pragma once

class QAction;
class QMainWindow;
class QMenu;

namespace varlo {

struct MainMenus {
  QMenu* mnuFile = nullptr;
  QAction* mnuOpen = nullptr;
  QAction* mnuClose = nullptr;
  QAction* mnuInfo = nullptr;
  QAction* mnuExit = nullptr;

  QMenu* mnuEdit = nullptr;
  QAction* mnuCut = nullptr;
  QAction* mnuCopy = nullptr;
  QAction* mnuDelete = nullptr;
  QAction* mnuSelectAll = nullptr;
  QAction* mnuFind = nullptr;
  QAction* mnuWord = nullptr;
  QAction* mnuGoTo = nullptr;

  QMenu* mnuTargets = nullptr;
  QAction* mnuSortText = nullptr;
  QAction* mnuSortCount = nullptr;
  QAction* mnuSortDocText = nullptr;
  QAction* mnuSortDocCount = nullptr;
  QAction* mnuUp = nullptr;
  QAction* mnuDown = nullptr;
  QAction* mnuFirst = nullptr;
  QAction* mnuPrevious = nullptr;
  QAction* mnuNext = nullptr;
  QAction* mnuLast = nullptr;
  QAction* mnuSaveTarget = nullptr;
  QAction* mnuExport = nullptr;
  QAction* mnuPlot = nullptr;

  QMenu* mnuThesaurus = nullptr;
  QAction* mnuTNew = nullptr;
  QAction* mnuTOpen = nullptr;
  QAction* mnuTEdit = nullptr;
  QAction* mnuTSave = nullptr;
  QAction* mnuTSaveAs = nullptr;
  QAction* mnuTClose = nullptr;

  QMenu* mnuCorpus = nullptr;
  QAction* mnuCNew = nullptr;
  QAction* mnuCOpen = nullptr;
  QAction* mnuCEdit = nullptr;
  QAction* mnuCSave = nullptr;
  QAction* mnuCSaveAs = nullptr;
  QAction* mnuCClose = nullptr;

  QMenu* mnuOptions = nullptr;
  QAction* mnuLanguage = nullptr;
  QAction* mnuRules = nullptr;
  QAction* mnuHelp = nullptr;
  QAction* mnuAbout = nullptr;

  // The grid's pop-up menu: the twins of the editing and sort items, the
  // two ways to open a target's place and the export.
  QMenu* popGrid = nullptr;
  QAction* mnuGridCut = nullptr;
  QAction* mnuGridCopy = nullptr;
  QAction* mnuGridDelete = nullptr;
  QAction* mnuGridSelectAll = nullptr;
  QAction* mnuGridSortText = nullptr;
  QAction* mnuGridSortCount = nullptr;
  QAction* mnuGridSortDocText = nullptr;
  QAction* mnuGridSortDocCount = nullptr;
  QAction* mnuGridOpenHere = nullptr;
  QAction* mnuGridOpenElsewhere = nullptr;
  QAction* mnuGridExport = nullptr;
  QAction* mnuGridPlot = nullptr;

  // The text panes' pop-up menu.
  QMenu* popText = nullptr;
  QAction* mnuTextCopy = nullptr;
  QAction* mnuTextTarget = nullptr;
};

// Builds the three menus of `window`; the main menu goes into its menu bar.
[[nodiscard]] MainMenus BuildMainMenus(QMainWindow& window);

}  // namespace varlo
