/*
 * Couples an edit box with the sorted entry list that the base dialog holds and displays. Typing
 * runs TextChanged, which asks the list whether the text may be added; touching the list runs the
 * other way and fills the box. Add and Replace change the list and then meet in Placed, which
 * shows it again and reports the edit; Delete does the same work along its own path.
 */
#include "ui/forms/frm_thesaurus.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/blank_trim.h"
#include "ui/platform/qt_text.h"
#include "ui/widgets/dialog_controls.h"

namespace varlo {

TfrmThesaurus::TfrmThesaurus(const LanguageTables& language, UiServices& ui, QWidget* parent)
    : EntryListDialog(language, ui, "frmThesaurus", parent),
      edWord_(new QLineEdit(this)),
      btnAdd_(DialogButton("btnAdd", "&Ajouter", this)),
      btnRepl_(DialogButton("btnRepl", "&Remplacer", this)) {
  setWindowTitle("Thesaurus");
  edWord_->setObjectName("edWord");
  btnAdd_->setEnabled(false);
  btnRepl_->setEnabled(false);
  // The filter sees Enter before the edit box does, and so before the key can reach the dialog's
  // default button.
  edWord_->installEventFilter(this);
  connect(edWord_, &QLineEdit::textChanged, this, &TfrmThesaurus::TextChanged);
  connect(btnAdd_, &QPushButton::clicked, this, &TfrmThesaurus::Add);
  connect(btnRepl_, &QPushButton::clicked, this, &TfrmThesaurus::Replace);
  connect(btnDel_, &QPushButton::clicked, this, &TfrmThesaurus::Delete);

  auto* layout = new QGridLayout(this);
  layout->addWidget(edWord_, 0, 0);
  layout->addWidget(lstWord_, 1, 0, 6, 1);
  int row = 0;
  for (QPushButton* button : {btnAdd_, btnRepl_, btnDel_, btnSave_, OKBtn_, CancelBtn_}) {
    layout->addWidget(button, row++, 1);
  }
  // The list spans rows 1 to 6 and the six buttons take rows 0 to 5, so spare height goes to row
  // 6: the list grows and the buttons stay together at the top.
  layout->setRowStretch(6, 1);
  resize(420, 320);
  ListControlsInOrder({edWord_, lstWord_, btnAdd_, btnRepl_, btnDel_, btnSave_, OKBtn_, CancelBtn_});
}

void TfrmThesaurus::showEvent(QShowEvent* event) {
  EntryListDialog::showEvent(event);
  edWord_->setFocus(Qt::OtherFocusReason);
}

bool TfrmThesaurus::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edWord_ && event->type() == QEvent::KeyPress && !edWord_->text().isEmpty()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // What is typed is never lost to the dialog's default button.
      if (btnAdd_->isEnabled()) Add();
      // The key is swallowed even when nothing was added: Enter on a text that is already an entry
      // leaves the dialog open and the list unchanged.
      return true;
    }
  }
  return EntryListDialog::eventFilter(watched, event);
}

std::string TfrmThesaurus::Typed() const { return ToCp1252(edWord_->text()); }

void TfrmThesaurus::TextChanged() {
  const bool canAdd = list_.CanAdd(Typed());
  btnAdd_->setEnabled(canAdd);
  btnRepl_->setEnabled(canAdd && CurrentEntry().has_value());
}

void TfrmThesaurus::ShowCurrentInEdit() {
  const std::optional<std::size_t> current = CurrentEntry();
  if (current) edWord_->setText(ToQString(TrimBlanks(list_.Entries()[*current])));
  // Must follow setText, which runs TextChanged at once and could enable the buttons, for instance
  // when an entry stored with blanks around it is shown trimmed. Without a current entry the box
  // keeps its text.
  btnAdd_->setEnabled(false);
  btnRepl_->setEnabled(false);
}

void TfrmThesaurus::ListTouched() {
  UpdateDelete();
  ShowCurrentInEdit();
}

void TfrmThesaurus::Add() { Placed(list_.AddTyped(Typed())); }

void TfrmThesaurus::Replace() {
  const std::optional<std::size_t> current = CurrentEntry();
  // The index is taken before the replacement and used again for the row to focus.
  if (!current) return;
  list_.ReplaceWithTyped(*current, Typed());
  Placed(current);
}

void TfrmThesaurus::Placed(std::optional<std::size_t> current) {
  ShowEntries(current);
  edWord_->setFocus(Qt::OtherFocusReason);
  // Turned off by hand, since TextChanged runs only when the text in the box changes, and an add
  // or a replace can leave it as typed.
  btnAdd_->setEnabled(false);
  btnRepl_->setEnabled(false);
  Edited();
}

void TfrmThesaurus::Delete() {
  if (RemoveSelected()) {
    ShowCurrentInEdit();
  } else {
    // Clearing a filled box runs TextChanged, which turns off both buttons because an empty text
    // cannot be added.
    edWord_->clear();
  }
  edWord_->setFocus(Qt::OtherFocusReason);
  UpdateDelete();
  Edited();
}

}  // namespace varlo
