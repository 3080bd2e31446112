// The add-a-string dialog ("Ajouter une chaîne"): one string, upper-cased
// as it is typed and at most 32 characters, with its position. One for the
// whole program, shown modally by the variant dialog.
//
// Its "Exclure" box is always disabled, so a string added here is never
// excluded. Every showing starts from an empty edit box.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace varlo {

class LanguageTables;
class RadioGroup;
class UiServices;

struct AddedString {
  std::string text;  // trimmed, code page 1252, never empty
  int16_t position = 0;
  bool exclude = false;
};

class TfrmAddStr : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmAddStr(const LanguageTables& language, QWidget* parent = nullptr);

  // Shows the dialog through `ui`, its captions in the interface language.
  // The string typed when it closes with OK and holds more than blanks;
  // nothing otherwise.
  [[nodiscard]] std::optional<AddedString> Ask(UiServices& ui);

 private:
  void UpperCaseTyped(const QString& typed);

  const LanguageTables& language_;
  QLineEdit* edWord_;
  RadioGroup* pnlPlace_;
  QCheckBox* chkExclude_;
  QPushButton* OKBtn_;
  QPushButton* CancelBtn_;
};

}  // namespace varlo
