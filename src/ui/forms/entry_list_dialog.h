// What the thesaurus and the corpus editors share: the sorted list of
// entries, several selectable, with "&Supprimer", "Sau&ver", OK and
// "Annuler", and the dialog's own changed mark.
//
// The list widget shows exactly the entries of the SortedEntryList the
// dialog works on, in its order. Each showing starts with the changed mark
// clear; the buttons keep the states they had when the dialog last closed.
// "Sau&ver" ends the dialog with kSavedResult. The list is emptied when
// the dialog ends, whatever its end.
#pragma once

#include <QDialog>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "collections/collection_prompts.h"
#include "collections/sorted_entry_list.h"

class QListWidget;
class QPushButton;

namespace varlo {

class LanguageTables;
class UiServices;

class EntryListDialog : public QDialog {
  Q_OBJECT

 public:
  // The dialog's result when it ends with "Sau&ver".
  static constexpr int kSavedResult = 2;

 protected:
  EntryListDialog(const LanguageTables& language, UiServices& ui, const char* formName, QWidget* parent);

  // Shows the dialog modally over `list`, its captions in the interface
  // language, and hands back the list as the dialog ended.
  [[nodiscard]] EditorOutcome Run(SortedEntryList list);

  // The list widget again from the entries, `current` the focused row.
  void ShowEntries(std::optional<std::size_t> current);
  [[nodiscard]] std::optional<std::size_t> CurrentEntry() const;
  // Removes the selected entries; the entry that now stands where the
  // first of them stood, if any, becomes the current one.
  std::optional<std::size_t> RemoveSelected();
  // An edit was made: the changed mark is set and "Sau&ver" enabled.
  void Edited();
  // "&Supprimer" is enabled exactly when there is a current entry.
  void UpdateDelete();

  // The label file lists the dialog's controls in this order.
  void ListControlsInOrder(std::initializer_list<QWidget*> controls);

  // Called with the entry that is current when a key goes down in the
  // list, before the list moves, and after a click on it.
  virtual void ListTouched() = 0;

  bool eventFilter(QObject* watched, QEvent* event) override;

  [[nodiscard]] UiServices& Ui() const { return ui_; }

  SortedEntryList list_;
  QListWidget* lstWord_;
  QPushButton* btnDel_;
  QPushButton* btnSave_;
  QPushButton* OKBtn_;
  QPushButton* CancelBtn_;

 private:
  const LanguageTables& language_;
  UiServices& ui_;
  const char* formName_;
};

}  // namespace varlo
