/*
 * Collects the choices for an export and the file to write, without writing anything itself.
 * ShowFor prepares the controls and runs the dialog; OK goes to ChooseFile, which accepts the
 * dialog once a file name is stored. The caller then reads Choices, SelectedOnly and FilePath,
 * whose values stand until the next showing.
 */
#include "ui/forms/frm_export.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <filesystem>

#include "ui/forms/desktop.h"
#include "ui/platform/language_controls.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/ui_services.h"
#include "ui/widgets/dialog_controls.h"
#include "ui/widgets/radio_group.h"

namespace varlo {
namespace {

// Index of "Toutes" in rgTargets_, so it must follow the order of the captions given in the
// constructor.
constexpr int kAllTargets = 1;
// Wider contexts than a line of a screen would be of no use in a concordance.
constexpr int kMaxWidth = 1000;

// What the save dialog needs for one format. The table below is indexed by the enum's value, so
// its rows must keep the order of ExportFormat.
struct FormatFile {
  const char* filter;
  const char* extension;
  // Put in place of the document's extension for the name proposed; a
  // concordance's must not name the text document it comes from.
  const char* nameEnd;
};

// By ExportFormat.
constexpr FormatFile kFormatFiles[] = {
    {"TSV file (*.tsv)|*.tsv|Any file (*.*)|*.*", "tsv", ".tsv"},
    {"CSV file (*.csv)|*.csv|Any file (*.*)|*.*", "csv", ".csv"},
    {"Text file (*.txt)|*.txt|Any file (*.*)|*.*", "txt", ".kwic.txt"},
    {"JSON file (*.json)|*.json|Any file (*.*)|*.*", "json", ".json"},
};

}  // namespace

TfrmExport::TfrmExport(Desktop& desktop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      desktop_(desktop),
      rgFormat_(DialogRadioGroup("rgFormat", "Format", {"Tableau TSV", "Tableau CSV", "Concordance (KWIC)", "JSON"},
                                 static_cast<int>(ExportFormat::Tsv), this)),
      lblWidth_(new QLabel(QString::fromUtf8("Largeur du contexte"), this)),
      udWidth_(new QSpinBox(this)),
      rgExtract_(DialogRadioGroup("rgExtract", "Extraits", {"Aucun", "Mots", "Phrases", "Paragraphes"},
                                  static_cast<int>(ExtractKind::None), this)),
      rgTargets_(DialogRadioGroup("rgTargets", "Cibles", {"Sélectionnées", "Toutes"}, kAllTargets, this)),
      btnOK_(DialogButton("btnOK", "OK", this)),
      btnCancel_(DialogButton("btnCancel", "Annuler", this)) {
  setObjectName("frmExport");
  setWindowTitle("Exporter");
  setModal(true);
  lblWidth_->setObjectName("lblWidth");
  lblWidth_->setBuddy(udWidth_);
  udWidth_->setObjectName("udWidth");
  // The range goes before the value: a new QSpinBox stops at 99 and would cut a larger default.
  udWidth_->setRange(0, kMaxWidth);
  udWidth_->setValue(ExportChoices{}.width);
  btnOK_->setDefault(true);

  BuildLayout();
  connect(rgFormat_, &RadioGroup::itemChosen, this, &TfrmExport::UpdateEnabling);
  connect(btnOK_, &QPushButton::clicked, this, &TfrmExport::ChooseFile);
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
  UpdateEnabling();
}

void TfrmExport::BuildLayout() {
  auto* width = new QHBoxLayout;
  width->addWidget(lblWidth_);
  width->addWidget(udWidth_);
  width->addStretch(1);
  auto* closing = new QHBoxLayout;
  closing->addStretch(1);
  closing->addWidget(btnOK_);
  closing->addWidget(btnCancel_);

  auto* layout = new QGridLayout(this);
  layout->addWidget(rgFormat_, 0, 0);
  layout->addWidget(rgExtract_, 0, 1);
  layout->addLayout(width, 1, 0, 1, 2);
  layout->addWidget(rgTargets_, 2, 0, 1, 2);
  layout->addLayout(closing, 3, 0, 1, 2);
}

bool TfrmExport::ShowFor(Context context, bool haveSelection, const std::string& documentPath) {
  documentPath_ = documentPath;
  // Cleared first, so that FilePath is empty after a cancelled showing instead of naming the file
  // of the last export.
  filePath_.clear();
  rgExtract_->SetItemIndex(static_cast<int>(ExtractKindForContext(context)));
  // The forced choice is not undone later: "Toutes" is still chosen at the next showing that has a
  // selection.
  if (!haveSelection) rgTargets_->SetItemIndex(kAllTargets);
  rgTargets_->setEnabled(haveSelection);
  ApplyLanguage(desktop_.process.language, "frmExport", *this);
  // Needed again after ApplyLanguage, which may have changed the items and with them the format
  // chosen.
  UpdateEnabling();
  rgFormat_->setFocus(Qt::OtherFocusReason);
  setResult(Rejected);
  return desktop_.ui.ShowModal(*this) == Accepted;
}

ExportFormat TfrmExport::FormatChoice() const {
  const int index = rgFormat_->ItemIndex();
  // A language that gave the group fewer items may leave none chosen.
  if (index < 0 || index > static_cast<int>(ExportFormat::Json)) return ExportFormat::Tsv;
  return static_cast<ExportFormat>(index);
}

// Width and extracts are given whatever the format, even while their controls are disabled. An
// extract index outside the enum, such as -1 for none chosen, becomes None.
ExportChoices TfrmExport::Choices() const {
  const int extract = rgExtract_->ItemIndex();
  const bool known = extract >= 0 && extract <= static_cast<int>(ExtractKind::Paragraphs);
  return {.format = FormatChoice(),
          .extracts = known ? static_cast<ExtractKind>(extract) : ExtractKind::None,
          .width = udWidth_->value()};
}

// The group is disabled when ShowFor was told of no selection, and the answer is then false
// whatever item is chosen.
bool TfrmExport::SelectedOnly() const { return rgTargets_->isEnabled() && rgTargets_->ItemIndex() != kAllTargets; }

// Reads FormatChoice and not the raw index, so a group with no item chosen is treated as TSV:
// extracts enabled, width disabled.
void TfrmExport::UpdateEnabling() {
  const bool concordance = FormatChoice() == ExportFormat::Kwic;
  lblWidth_->setEnabled(concordance);
  udWidth_->setEnabled(concordance);
  rgExtract_->setEnabled(!concordance);
}

void TfrmExport::ChooseFile() {
  // FormatChoice gives Tsv for an index out of range, which keeps this lookup inside the table.
  const FormatFile& file = kFormatFiles[static_cast<int>(FormatChoice())];
  QString proposed;
  if (!documentPath_.empty()) {
    // Only the last extension is replaced: "notes.v2.doc" is proposed as "notes.v2.tsv". The
    // folder part of the path stays in the proposal, and with no document open nothing is
    // proposed.
    proposed = FromNativePath(std::filesystem::path(documentPath_).replace_extension(file.nameEnd).string());
  }
  const std::optional<QString> chosen = desktop_.ui.ChooseFileToSave(
      this, {.filter = file.filter, .defaultExtension = file.extension, .folder = {}, .fileName = proposed});
  if (!chosen) return;
  // Stored before accept, so that ShowFor returns true only with a file name in place.
  filePath_ = ToNativePath(*chosen);
  accept();
}

}  // namespace varlo
