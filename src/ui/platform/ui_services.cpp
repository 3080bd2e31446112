/*
 * Puts the questions to the user with Qt's modal boxes and dialogs. The choosers set a
 * QFileDialog's mode and hand it to shared runners, which fill it from the request, run it and
 * turn a cancel into an empty optional.
 */
#include "ui/platform/ui_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include "ui/platform/file_filter.h"

namespace varlo {
namespace {

constexpr auto kCaption = "Varlo";

// The caller sets the accept and file modes first, because the dialog runs in here. An empty
// folder or name leaves Qt's own choice, and a list that is returned holds at least one path.
std::optional<QStringList> RunFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
  dialog.setWindowTitle(kCaption);
  dialog.setNameFilter(QtFileFilter(request.filter));
  dialog.setDefaultSuffix(request.defaultExtension);
  if (!request.folder.isEmpty()) dialog.setDirectory(request.folder);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles();
}

std::optional<QString> RunSingleFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
  const std::optional<QStringList> chosen = RunFileDialog(dialog, request);
  if (!chosen) return std::nullopt;
  // RunFileDialog returns no empty list, so there is a first path to take.
  return chosen->constFirst();
}

}  // namespace

// Goes through the virtual ChooseFileToOpen, so an implementation that overrides only the
// single-file question answers this one too.
std::optional<QStringList> UiServices::ChooseFilesToOpen(QWidget* parent, const FileDialogRequest& request) {
  const std::optional<QString> chosen = ChooseFileToOpen(parent, request);
  if (!chosen) return std::nullopt;
  return QStringList{*chosen};
}

void QtUiServices::Warn(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, kCaption, text, QMessageBox::Ok, parent);
  box.exec();
}

void QtUiServices::ReportError(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, kCaption, text, QMessageBox::Ok, parent);
  box.exec();
}

Answer QtUiServices::Ask(QWidget* parent, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Warning, title.isEmpty() ? QString(kCaption) : title, text,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
  }
}

std::optional<QString> QtUiServices::ChooseFileToOpen(QWidget* parent, const FileDialogRequest& request) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return RunSingleFileDialog(dialog, request);
}

std::optional<QStringList> QtUiServices::ChooseFilesToOpen(QWidget* parent, const FileDialogRequest& request) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  return RunFileDialog(dialog, request);
}

std::optional<QString> QtUiServices::ChooseFileToSave(QWidget* parent, const FileDialogRequest& request) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // With this option Qt asks nothing about an existing file; a caller that wants a question has to
  // put it itself.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  return RunSingleFileDialog(dialog, request);
}

int QtUiServices::ShowModal(QDialog& dialog) {
  // The dialogs belong to the hidden start form, so Qt would place them at
  // the screen's corner: they open centred over the window that opens them.
  if (QWidget* opener = QApplication::activeWindow(); opener != nullptr && opener != &dialog) {
    // Until it is shown, a dialog that was never given a size reports a default unrelated to its
    // layout, so its size hint is used instead.
    const QSize size = dialog.testAttribute(Qt::WA_Resized) ? dialog.size() : dialog.sizeHint();
    // An opener centred on (500, 400) and a dialog of 300 by 200 give the corner (350, 300).
    dialog.move(opener->frameGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
  }
  return dialog.exec();
}

bool QtUiServices::OpenWithDesktop(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

}  // namespace varlo
