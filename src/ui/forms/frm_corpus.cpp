/*
 * Lets the user add document paths to the sorted entry list of the base dialog and remove the
 * selected ones. Edit stores the starting folder and hands the list to Run; Add and Delete then
 * change the list, mark the edit and refresh the delete button, in that order.
 */
#include "ui/forms/frm_corpus.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "ui/platform/qt_text.h"
#include "ui/platform/ui_services.h"
#include "ui/widgets/dialog_controls.h"

namespace varlo {

TfrmCorpus::TfrmCorpus(const LanguageTables& language, UiServices& ui, QWidget* parent)
    : EntryListDialog(language, ui, "frmCorpus", parent), btnAdd_(DialogButton("btnAdd", "&Ajouter", this)) {
  setWindowTitle("Corpus");
  connect(btnAdd_, &QPushButton::clicked, this, &TfrmCorpus::Add);
  connect(btnDel_, &QPushButton::clicked, this, &TfrmCorpus::Delete);

  auto* layout = new QGridLayout(this);
  layout->addWidget(lstWord_, 0, 0, 6, 1);
  int row = 0;
  // The five buttons take rows 0 to 4; the stretch on row 5 keeps them together at the top beside
  // the list, which spans six rows.
  for (QPushButton* button : {btnAdd_, btnDel_, btnSave_, OKBtn_, CancelBtn_}) layout->addWidget(button, row++, 1);
  layout->setRowStretch(5, 1);
  resize(560, 320);
  ListControlsInOrder({lstWord_, btnAdd_, btnDel_, btnSave_, OKBtn_, CancelBtn_});
}

EditorOutcome TfrmCorpus::Edit(SortedEntryList list, const std::string& documentFolder) {
  documentFolder_ = documentFolder;
  return Run(std::move(list));
}

void TfrmCorpus::Add() {
  FileDialogRequest request;
  request.filter = ToQString(kCorpusDocumentFilter);
  request.defaultExtension = "cor";
  request.folder = FromNativePath(documentFolder_);
  std::vector<std::string> paths;
  // A cancelled dialog leaves paths empty, and the steps below run all the same.
  if (const std::optional<QStringList> chosen = Ui().ChooseFilesToOpen(this, request)) {
    for (const QString& path : *chosen) paths.push_back(ToNativePath(path));
  }
  list_.AddDocuments(paths);
  ShowEntries(CurrentEntry());
  Edited();
  UpdateDelete();
}

void TfrmCorpus::Delete() {
  RemoveSelected();
  Edited();
  UpdateDelete();
}

}  // namespace varlo
