/*
 * Runs a modal editor over a sorted list of entries that it holds only while it is shown. Run
 * moves the list in, the editing methods change it and redraw the widget, and Run moves it out
 * again with the way the dialog ended. Row numbers in the widget serve directly as entry indexes,
 * so the two must stay in the same order.
 */
#include "ui/forms/entry_list_dialog.h"

#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "ui/platform/language_controls.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/ui_services.h"
#include "ui/widgets/dialog_controls.h"

namespace varlo {

// formName is kept as a pointer and used again at each Run, so the string must outlive the dialog.
EntryListDialog::EntryListDialog(const LanguageTables& language, UiServices& ui, const char* formName, QWidget* parent)
    : QDialog(parent),
      lstWord_(new QListWidget(this)),
      btnDel_(DialogButton("btnDel", "&Supprimer", this)),
      btnSave_(DialogButton("btnSave", "Sau&ver", this)),
      OKBtn_(DialogButton("OKBtn", "OK", this)),
      CancelBtn_(DialogButton("CancelBtn", "Annuler", this)),
      language_(language),
      ui_(ui),
      formName_(formName) {
  setObjectName(formName);
  setModal(true);
  lstWord_->setObjectName("lstWord");
  lstWord_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstWord_->installEventFilter(this);
  // Mouse events of a list widget arrive at its viewport, key events at the widget itself, hence
  // two filters.
  lstWord_->viewport()->installEventFilter(this);
  btnDel_->setEnabled(false);
  btnSave_->setEnabled(false);
  OKBtn_->setDefault(true);
  connect(btnSave_, &QPushButton::clicked, this, [this] { done(kSavedResult); });
  connect(OKBtn_, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
}

EditorOutcome EntryListDialog::Run(SortedEntryList list) {
  ApplyLanguage(language_, formName_, *this);
  list_ = std::move(list);
  ShowEntries(std::nullopt);
  // Clears the result of an earlier showing.
  setResult(Rejected);
  const int result = ui_.ShowModal(*this);
  EditorOutcome outcome;
  // Any result other than kSavedResult or Accepted counts as a cancel. The edited list is returned
  // even then, so the caller has to look at the result before using it.
  outcome.result = result == kSavedResult ? EditorResult::Save
                   : result == Accepted   ? EditorResult::Ok
                                          : EditorResult::Cancel;
  outcome.list = std::move(list_);
  // A moved-from list has no promised content, so a new empty one takes its place.
  list_ = SortedEntryList();
  lstWord_->clear();
  return outcome;
}

void EntryListDialog::ShowEntries(std::optional<std::size_t> current) {
  lstWord_->clear();
  for (const std::string& entry : list_.Entries()) lstWord_->addItem(ToQString(entry));
  if (current) lstWord_->setCurrentRow(static_cast<int>(*current));
}

std::optional<std::size_t> EntryListDialog::CurrentEntry() const {
  const int row = lstWord_->currentRow();
  // Qt gives row -1 when no row is current.
  if (row < 0) return std::nullopt;
  return static_cast<std::size_t>(row);
}

std::optional<std::size_t> EntryListDialog::RemoveSelected() {
  std::vector<std::size_t> selected;
  // The selection model may give the rows in any order.
  for (const QModelIndex& index : lstWord_->selectionModel()->selectedRows()) {
    selected.push_back(static_cast<std::size_t>(index.row()));
  }
  const std::optional<std::size_t> current = list_.RemoveSelected(std::move(selected));
  ShowEntries(current);
  return current;
}

void EntryListDialog::Edited() {
  list_.MarkChanged();
  btnSave_->setEnabled(true);
}

void EntryListDialog::UpdateDelete() { btnDel_->setEnabled(CurrentEntry().has_value()); }

void EntryListDialog::ListControlsInOrder(std::initializer_list<QWidget*> controls) {
  // Raising a control moves it to the end of the dialog's children.
  for (QWidget* control : controls) control->raise();
}

// ListTouched runs before the event is passed on, so on a key press it still sees the old current
// row. The base class's answer is returned, so the list goes on to handle the event as usual.
bool EntryListDialog::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == lstWord_ && event->type() == QEvent::KeyPress) ||
      (watched == lstWord_->viewport() && event->type() == QEvent::MouseButtonRelease)) {
    ListTouched();
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace varlo
