/*
 * Shows a corpus run in a dialog that is built at the first report and reused by later runs.
 * ReportProgress updates it, lets pending events run and answers from the cancel flag, which the
 * dialog's rejected signal sets and Finish clears.
 */
#include "ui/platform/corpus_progress.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/platform/qt_text.h"
#include "ui/widgets/dialog_controls.h"

namespace varlo {

CorpusProgress::CorpusProgress(MessageSink& windowSink, QWidget& window, const LanguageTables& language)
    : windowSink_(windowSink), window_(window), language_(language) {}

// The pointer is null if the window has already destroyed the dialog, and deleting null does
// nothing.
CorpusProgress::~CorpusProgress() { delete dialog_.data(); }

void CorpusProgress::MakeDialog() {
  dialog_ = new QDialog(&window_, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  dialog_->setObjectName("frmProgress");
  dialog_->setWindowTitle("Varlo");
  dialog_->setWindowModality(Qt::ApplicationModal);
  lblDocument_ = new QLabel(dialog_);
  lblDocument_->setObjectName("lblDocument");
  pbDocument_ = new QProgressBar(dialog_);
  pbDocument_->setObjectName("pbDocument");
  pbDocument_->setTextVisible(false);
  CancelBtn_ = DialogButton("CancelBtn", "Annuler", dialog_);
  CancelBtn_->setDefault(true);
  // Annuler, Escape and the close box all reject the dialog.
  QObject::connect(CancelBtn_, &QPushButton::clicked, dialog_, &QDialog::reject);
  QObject::connect(dialog_, &QDialog::rejected, dialog_, [this] { cancelled_ = true; });

  auto* closing = new QHBoxLayout;
  closing->addStretch(1);
  closing->addWidget(CancelBtn_);
  auto* layout = new QVBoxLayout(dialog_);
  layout->addWidget(lblDocument_);
  layout->addWidget(pbDocument_);
  layout->addLayout(closing);
  dialog_->setMinimumWidth(300);
}

bool CorpusProgress::ReportProgress(int index, int count) {
  // Returns before the dialog is touched, so a cancelled run cannot bring it back on screen.
  if (cancelled_) return false;
  if (dialog_.isNull()) MakeDialog();
  lblDocument_->setText(Translated(language_, "Document ") + QString::number(index) + Translated(language_, " sur ") +
                        QString::number(count));
  CancelBtn_->setText(Translated(language_, "Annuler"));
  pbDocument_->setRange(0, count);
  // Counts only the documents before this one: document 3 of 10 puts the bar at 2.
  pbDocument_->setValue(index - 1);
  if (!dialog_->isVisible()) dialog_->show();
  // The presses on Annuler made while the last document was read.
  QCoreApplication::processEvents();
  return !cancelled_;
}

void CorpusProgress::Finish() {
  // Hidden rather than deleted, so the next report can show it again.
  if (!dialog_.isNull()) dialog_->hide();
  cancelled_ = false;
}

}  // namespace varlo
