// The information window: a document's information file, or the About
// text, in a text box the user may scroll and edit (nothing is saved), with
// an OK button. One for the whole program, shown modally.
#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace varlo {

class LanguageTables;
class UiServices;

class TfrmInfo : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmInfo(const LanguageTables& language, QWidget* parent = nullptr);

  // Shows the file at `path` in the text box: an RTF file formatted, any
  // other file as plain text in code page 1252. False, with the box
  // unchanged, when the file cannot be read.
  [[nodiscard]] bool LoadFile(const QString& path);

  [[nodiscard]] QTextEdit& Text() { return *reInfo_; }

  // Shows the window modally, its captions in the interface language.
  int Show(UiServices& ui);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const LanguageTables& language_;
  QTextEdit* reInfo_;
  QPushButton* btnOK_;
};

}  // namespace varlo
