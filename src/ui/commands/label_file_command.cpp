/*
 * Gathers the label entries of the first main window and of the shared dialogs in one list, then
 * writes them to the label file in a single call. The entries stand in the order they are added,
 * so the order of the calls here is the order handed to the writer.
 */
#include "ui/commands/label_file_command.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <utility>
#include <vector>

#include "base/label_file.h"
#include "ui/forms/desktop.h"
#include "ui/forms/frm_add_str.h"
#include "ui/forms/frm_corpus.h"
#include "ui/forms/frm_export.h"
#include "ui/forms/frm_find.h"
#include "ui/forms/frm_genoa.h"
#include "ui/forms/frm_main.h"
#include "ui/forms/frm_result.h"
#include "ui/forms/frm_thesaurus.h"
#include "ui/forms/frm_word.h"
#include "ui/platform/language_controls.h"
#include "ui/platform/qt_text.h"

namespace varlo {

void WriteProgramLabelFile(const Desktop& desktop) {
  constexpr char kMain[] = "frmMain";
  const TfrmMain& first = *desktop.mainWindows->front();
  const MainMenus& menus = first.Menus();
  std::vector<LabelEntry> entries;
  // The menu bar gets an entry of its own, with empty texts, ahead of its menus.
  entries.push_back({kMain, first.menuBar()->objectName().toStdString(), "", "", std::nullopt});
  for (const QAction* menu : first.menuBar()->actions()) {
    // An action that opens no menu has no entries to collect and is passed over.
    if (menu->menu() != nullptr) AddMenuLabelEntries(kMain, *menu->menu(), entries);
  }
  // The loop above walks only the menu bar, so the pop-up menus are added one by one.
  AddMenuLabelEntries(kMain, *menus.popGrid, entries);
  AddMenuLabelEntries(kMain, *menus.popText, entries);
  AddLabelEntries(kMain, first, entries);
  // In the order the language file lists the forms.
  const std::pair<const char*, const QWidget*> dialogs[] = {
      {"frmFind", desktop.find},           {"frmWord", desktop.word},          {"frmCorpus", desktop.corpus},
      {"frmThesaurus", desktop.thesaurus}, {"frmResult", desktop.result},      {"frmAddStr", desktop.addString},
      {"frmGenoa", desktop.genoa},         {"frmExport", desktop.exportDialog}};
  for (const auto& [form, dialog] : dialogs) {
    // A dialog that was not created is null and leaves its form out of the list.
    if (dialog != nullptr) AddLabelEntries(form, *dialog, entries);
  }
  (void)WriteLabelFile(ToNativePath(QDir::current().filePath(FromNativePath(std::string(kLabelFileName)))), entries);
}

}  // namespace varlo
