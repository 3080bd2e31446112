/*
 * Asks where and in what form a result is to be saved, and hands the answers over as two plain
 * values. ShowFor prepares the controls and runs the dialog; after it returns true, the caller
 * reads FileChoice and Sections, which take their values straight from the controls. Every use of
 * the file name goes through TypedFileName, so the OK button, the file picker and the final choice
 * agree on it. UpdateEnabling derives the enabled states from the controls and keeps no state of
 * its own.
 */
#include "ui/forms/frm_result.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "results/extracts.h"
#include "ui/forms/desktop.h"
#include "ui/platform/language_controls.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/ui_services.h"
#include "ui/widgets/dialog_controls.h"
#include "ui/widgets/radio_group.h"

namespace varlo {
namespace {

constexpr char kResultFilter[] = "Text file (*.txt)|*.txt|Any file (*.*)|*.*";

}  // namespace

TfrmResult::TfrmResult(Desktop& desktop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      desktop_(desktop),
      edFile_(new QLineEdit(this)),
      btnFile_(DialogButton("btnFile", "...", this)),
      chkContext_(DialogCheckBox("chkContext", "Informations", true, this)),
      chkTarget_(DialogCheckBox("chkTarget", "Liste", true, this)),
      chkTargRef_(DialogCheckBox("chkTargRef", "Références", true, this)),
      pnlExtrait_(DialogRadioGroup("pnlExtrait", "Extraits", {"Aucun", "Mots", "Phrases", "Paragraphes"},
                                   static_cast<int>(ExtractKind::None), this)),
      chkExtRef_(DialogCheckBox("chkExtRef", "Références", true, this)),
      chkApend_(DialogCheckBox("chkApend", "Ajouter au fichier", false, this)),
      OKBtn_(DialogButton("OKBtn", "OK", this)),
      CancelBtn_(DialogButton("CancelBtn", "Annuler", this)) {
  setObjectName("frmResult");
  setWindowTitle(QString::fromUtf8("Résultat"));
  setModal(true);
  edFile_->setObjectName("edFile");
  OKBtn_->setDefault(true);

  BuildLayout();
  connect(btnFile_, &QPushButton::clicked, this, &TfrmResult::Browse);
  connect(pnlExtrait_, &RadioGroup::itemChosen, this, &TfrmResult::UpdateEnabling);
  // Fires for typing and also when Browse puts a chosen path in the box, so OK follows the name in
  // both cases.
  connect(edFile_, &QLineEdit::textChanged, this, &TfrmResult::UpdateEnabling);
  connect(OKBtn_, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
  // No signal has been sent yet, so the first enabled states are set by hand; with the extract
  // kind at None, the references box for extracts starts disabled though ticked.
  UpdateEnabling();
}

void TfrmResult::BuildLayout() {
  auto* file = new QHBoxLayout;
  file->addWidget(edFile_, 1);
  file->addWidget(btnFile_);
  btnFile_->setFixedWidth(btnFile_->fontMetrics().horizontalAdvance("...") + 16);
  auto* list = new QHBoxLayout;
  list->addWidget(chkTarget_);
  list->addWidget(chkTargRef_);
  list->addStretch(1);
  auto* closing = new QHBoxLayout;
  closing->addStretch(1);
  closing->addWidget(OKBtn_);
  closing->addWidget(CancelBtn_);

  auto* layout = new QGridLayout(this);
  layout->addLayout(file, 0, 0, 1, 2);
  layout->addWidget(chkContext_, 1, 0);
  layout->addLayout(list, 2, 0, 1, 2);
  layout->addWidget(pnlExtrait_, 3, 0);
  layout->addWidget(chkExtRef_, 3, 1, Qt::AlignTop);
  layout->addWidget(chkApend_, 4, 0, 1, 2);
  layout->addLayout(closing, 5, 0, 1, 2);
  // Room for a full path.
  setMinimumWidth(420);
}

bool TfrmResult::ShowFor(Context context) {
  // The kind is chosen before the captions are translated, and UpdateEnabling comes after both, so
  // that it sees the final state of the group.
  pnlExtrait_->SetItemIndex(static_cast<int>(ExtractKindForContext(context)));
  ApplyLanguage(desktop_.process.language, "frmResult", *this);
  UpdateEnabling();
  edFile_->setFocus(Qt::OtherFocusReason);
  // The dialog object is reused, so the Accepted of an earlier showing is cleared first.
  setResult(Rejected);
  return desktop_.ui.ShowModal(*this) == Accepted;
}

std::string TfrmResult::TypedFileName() const { return ResultFileName(ToNativePath(edFile_->text())); }

ExtractKind TfrmResult::ExtractChoice() const {
  const int index = pnlExtrait_->ItemIndex();
  // A language that gave the group fewer items may leave none chosen.
  if (index < 0 || index > static_cast<int>(ExtractKind::Paragraphs)) return ExtractKind::None;
  // The cast relies on the captions given to the group in the constructor standing in the order of
  // ExtractKind, with None first and Paragraphs last. A new kind needs its caption at the same
  // place and the range check above extended.
  return static_cast<ExtractKind>(index);
}

ResultFileChoice TfrmResult::FileChoice() const { return {.path = TypedFileName(), .append = chkApend_->isChecked()}; }

// Reads the ticks, not the enabled states: with the list unticked and its references ticked, list
// is false and listReferences true. Whoever uses the result must test the section before its
// references.
ResultSections TfrmResult::Sections() const {
  return {.header = chkContext_->isChecked(),
          .list = chkTarget_->isChecked(),
          .listReferences = chkTargRef_->isChecked(),
          .extracts = ExtractChoice(),
          .extractReferences = chkExtRef_->isChecked()};
}

void TfrmResult::UpdateEnabling() {
  OKBtn_->setEnabled(!TypedFileName().empty());
  chkTargRef_->setEnabled(chkTarget_->isChecked());
  chkExtRef_->setEnabled(ExtractChoice() != ExtractKind::None);
}

void TfrmResult::Browse() {
  const FileDialogRequest request{
      .filter = kResultFilter, .defaultExtension = "txt", .folder = {}, .fileName = FromNativePath(TypedFileName())};
  // The picker starts from the name typed so far; when it is dismissed, the box keeps that name.
  if (const std::optional<QString> chosen = desktop_.ui.ChooseFileToSave(this, request)) edFile_->setText(*chosen);
  UpdateEnabling();
}

}  // namespace varlo
