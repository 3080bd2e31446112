// The corpus editor ("Corpus"): the document paths of the corpus, added
// several at a time from an open dialog and removed by selection. One for
// the whole program, shown modally by whichever window edits the corpus.
//
// A path already in the list, ignoring letter case, is not added again.
// "&Ajouter" marks the dialog changed even when its open dialog is
// cancelled, so that OK then accepts the list as it is.
#pragma once

#include <string>

#include "ui/forms/entry_list_dialog.h"

namespace varlo {

class TfrmCorpus final : public EntryListDialog {
  Q_OBJECT

 public:
  TfrmCorpus(const LanguageTables& language, UiServices& ui, QWidget* parent = nullptr);

  // Shows the dialog over `list`, sorted and with its changed mark clear;
  // its open dialog starts in `documentFolder` (the folder of the last
  // opened document).
  [[nodiscard]] EditorOutcome Edit(SortedEntryList list, const std::string& documentFolder);

 private:
  void ListTouched() override { UpdateDelete(); }
  void Add();
  void Delete();

  QPushButton* btnAdd_;
  std::string documentFolder_;
};

}  // namespace varlo
