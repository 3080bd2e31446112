// The result dialog ("Résultat"): the file a result is written to, the
// sections to write (header, list with or without references, extracts of
// one kind with or without references) and whether to append. One for the
// whole program, shown modally by whichever main window saves its result.
//
// The dialog keeps the file name, the boxes and the append choice from one
// save to the next; the extract kind is set anew from the search context
// before every showing. The enabling (OK by the name, each "Références" by
// its section) is evaluated when the dialog is shown, after "..." and when
// the extract kind changes, and only then: typing a name or ticking "Liste"
// leaves it as it was. A disabled box keeps its check, and its section
// decides whether it matters.
#pragma once

#include <QDialog>
#include <string>

#include "results/extracts.h"
#include "results/result_writer.h"
#include "results/save_result.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace varlo {

struct Desktop;
class RadioGroup;

class TfrmResult : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmResult(Desktop& desktop, QWidget* parent = nullptr);

  // Chooses the extracts that fit the search `context`, then shows the
  // dialog through the desktop's UiServices, its captions in the interface
  // language and its enabling evaluated. True when it closed with OK.
  [[nodiscard]] bool ShowFor(Context context);

  // The file typed, without the blanks around it, and the append choice.
  [[nodiscard]] ResultFileChoice FileChoice() const;
  [[nodiscard]] ResultSections Sections() const;

 private:
  void BuildLayout();
  [[nodiscard]] std::string TypedFileName() const;
  [[nodiscard]] ExtractKind ExtractChoice() const;
  void UpdateEnabling();
  void Browse();

  Desktop& desktop_;

  QLineEdit* edFile_;
  QPushButton* btnFile_;
  QCheckBox* chkContext_;
  QCheckBox* chkTarget_;
  QCheckBox* chkTargRef_;
  RadioGroup* pnlExtrait_;
  QCheckBox* chkExtRef_;
  QCheckBox* chkApend_;
  QPushButton* OKBtn_;
  QPushButton* CancelBtn_;
};

}  // namespace varlo
