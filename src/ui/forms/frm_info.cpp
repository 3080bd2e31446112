/*
 * Shows a text in a fixed-size modal window with one OK button. A caller first fills the box,
 * through LoadFile or Text(), then calls Show, which sets the captions and runs the window;
 * showEvent centres it. The box keeps its text from one showing to the next.
 */
#include "ui/forms/frm_info.h"

#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/platform/language_controls.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/rtf_formatting.h"
#include "ui/platform/ui_fonts.h"
#include "ui/platform/ui_services.h"

namespace varlo {

TfrmInfo::TfrmInfo(const LanguageTables& language, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      language_(language),
      reInfo_(new QTextEdit(this)),
      btnOK_(new QPushButton("OK", this)) {
  setObjectName("frmInfo");
  setWindowTitle("Varlo");
  setFixedSize(582, 382);

  reInfo_->setObjectName("reInfo");
  reInfo_->setFont(TextFont());
  reInfo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  reInfo_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  reInfo_->setAcceptRichText(false);
  // The file is shown, not edited: Enter must not put blank lines in it.
  reInfo_->setReadOnly(true);
  btnOK_->setObjectName("btnOK");
  btnOK_->setDefault(true);
  connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(8);
  layout->addWidget(reInfo_, 1);
  layout->addWidget(btnOK_, 0, Qt::AlignHCenter);
}

bool TfrmInfo::LoadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  // readAll returns what it got even when reading broke off, so the error is checked before the
  // box is touched.
  if (file.error() != QFileDevice::NoError) return false;
  const std::string_view content(bytes.constData(), static_cast<size_t>(bytes.size()));
  // The content decides the format, not the file's extension.
  if (IsRtf(content)) {
    ReadFormattedRtf(content, *reInfo_->document());
  } else {
    reInfo_->setPlainText(ToQString(content));
  }
  reInfo_->moveCursor(QTextCursor::Start);
  return true;
}

int TfrmInfo::Show(UiServices& ui) {
  ApplyLanguage(language_, "frmInfo", *this);
  return ui.ShowModal(*this);
}

void TfrmInfo::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // The frame includes the title bar and borders, so the whole window is centred in the area the
    // taskbar leaves free. This is done at each showing, which undoes an earlier move by the user.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

}  // namespace varlo
