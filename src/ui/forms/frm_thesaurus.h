// The thesaurus editor ("Thesaurus"): the expressions of a window's
// thesaurus, one typed at a time in the edit box, added at its sorted place
// or put in place of the current entry, and removed by selection. One for
// the whole program, shown modally by whichever window edits its
// thesaurus.
//
// "&Ajouter" is enabled when the trimmed text is not empty and no entry is
// exactly equal to it; "&Remplacer" when, in addition, there is a current
// entry. Touching the list puts the current entry, trimmed, in the edit box
// and disables both. The edit box keeps its text between showings and has
// the focus when the dialog opens; Enter in it adds what it holds, as
// "&Ajouter" does, and closes the dialog only when it is empty.
#pragma once

#include "ui/forms/entry_list_dialog.h"

class QLineEdit;

namespace varlo {

class TfrmThesaurus final : public EntryListDialog {
  Q_OBJECT

 public:
  TfrmThesaurus(const LanguageTables& language, UiServices& ui, QWidget* parent = nullptr);

  // Shows the dialog over `list`, sorted and with its changed mark clear.
  [[nodiscard]] EditorOutcome Edit(SortedEntryList list) { return Run(std::move(list)); }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ListTouched() override;
  void TextChanged();
  void Add();
  void Replace();
  void Delete();
  // After an add or a replace: the list again, `current` the focused row.
  void Placed(std::optional<std::size_t> current);
  void ShowCurrentInEdit();
  [[nodiscard]] std::string Typed() const;

  QLineEdit* edWord_;
  QPushButton* btnAdd_;
  QPushButton* btnRepl_;
};

}  // namespace varlo
