/*
 * Asks for one search string and its position and hands both back as a value once the dialog is
 * accepted. While the user types, UpperCaseTyped rewrites the edit box in capitals, so Ask has
 * only to convert the text to the code page, trim it and turn down an empty one. Ask reads the
 * controls after the dialog has closed.
 */
#include "ui/forms/frm_add_str.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/blank_trim.h"
#include "base/code_page_1252.h"
#include "search/search_string.h"
#include "ui/forms/position_captions.h"
#include "ui/platform/language_controls.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/ui_services.h"
#include "ui/widgets/dialog_controls.h"
#include "ui/widgets/radio_group.h"

namespace varlo {
namespace {

constexpr int kMaxLength = 32;

// The upper case of every character that has one in the code page: a
// character whose capital the code page lacks (µ) stays as typed.
QString UpperInCodePage(const QString& text) {
  // QChar::toUpper gives one character for one, so the length is kept and a cursor position stays
  // valid: é becomes É, while ß has no single capital and stays.
  QString upper = text;
  for (QChar& c : upper) {
    const QChar capital = c.toUpper();
    if (cp1252::FromUnicode(capital.unicode())) c = capital;
  }
  return upper;
}

}  // namespace

TfrmAddStr::TfrmAddStr(const LanguageTables& language, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      language_(language),
      edWord_(new QLineEdit(this)),
      pnlPlace_(new RadioGroup(this)),
      chkExclude_(DialogCheckBox("chkExclude", "Exclure", false, this)),
      OKBtn_(new QPushButton(QString::fromUtf8("OK"), this)),
      CancelBtn_(new QPushButton(QString::fromUtf8("Annuler"), this)) {
  setObjectName("frmAddStr");
  setWindowTitle(QString::fromUtf8("Ajouter une chaîne"));
  setModal(true);

  edWord_->setObjectName("edWord");
  edWord_->setMaxLength(kMaxLength);
  connect(edWord_, &QLineEdit::textEdited, this, &TfrmAddStr::UpperCaseTyped);
  pnlPlace_->setObjectName("pnlPlace");
  pnlPlace_->setTitle(QString::fromUtf8("Position"));
  pnlPlace_->SetItems(PositionCaptions());
  pnlPlace_->SetItemIndex(Anywhere);
  chkExclude_->setEnabled(false);
  OKBtn_->setObjectName("OKBtn");
  OKBtn_->setDefault(true);
  CancelBtn_->setObjectName("CancelBtn");
  CancelBtn_->setAutoDefault(false);
  connect(OKBtn_, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn_, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKBtn_);
  buttons->addWidget(CancelBtn_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edWord_);
  layout->addWidget(pnlPlace_);
  layout->addWidget(chkExclude_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<AddedString> TfrmAddStr::Ask(UiServices& ui) {
  ApplyLanguage(language_, "frmAddStr", *this);
  edWord_->clear();
  edWord_->setFocus(Qt::OtherFocusReason);
  setResult(Rejected);
  if (ui.ShowModal(*this) != Accepted) return std::nullopt;
  // TrimBlanks gives a view into typed, so typed must live until the text is copied into the
  // result.
  const std::string typed = ToCp1252(edWord_->text());
  const std::string_view text = TrimBlanks(typed);
  if (text.empty()) return std::nullopt;
  return AddedString{std::string(text), static_cast<int16_t>(pnlPlace_->ItemIndex()), chkExclude_->isChecked()};
}

// setText does not emit textEdited, so the rewrite below does not call this slot again.
void TfrmAddStr::UpperCaseTyped(const QString& typed) {
  const QString upper = UpperInCodePage(typed);
  // setText also clears the undo history, so text that is already in capitals is left alone.
  if (upper == typed) return;
  // setText moves the cursor to the end. With b typed between A and C the cursor is at 2; without
  // the restore it would jump to 3, after the C.
  const int cursor = edWord_->cursorPosition();
  edWord_->setText(upper);
  edWord_->setCursorPosition(cursor);
}

}  // namespace varlo
