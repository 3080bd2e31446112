// The Find dialog ("Recherche"): the strings of a search, each with its
// position and exclusion, and the options of the whole search. One for the
// whole program, shown modally by whichever main window searches.
//
// The dialog keeps its edit box, list and options between uses, and works
// on the strings of the window it is bound to. Binding follows the window:
// when the list does not show that window's strings (another window opened
// the dialog last, or the strings changed since, as a command-line search
// or a review of variants changes them), the list is refilled with their
// texts; the edit box keeps what it holds, and when the list is left empty
// it is that window's live string. Options are written into the request
// only by OK; strings are changed as the user edits the list, so a cancel
// keeps them.
#pragma once

#include <QDialog>
#include <string>

#include "search/search_request.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace varlo {

struct Desktop;
class RadioGroup;
class WindowCore;

class TfrmFind : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmFind(Desktop& desktop, QWidget* parent = nullptr);

  // Makes `window`'s strings, filters and thesaurus the ones the dialog
  // works on, refilling the list when it does not show them. The binding
  // lasts until the next Bind or Release.
  void Bind(WindowCore& window);
  void Release();

  // Binds the dialog to `window`, sets the enabling that depends on it,
  // and shows it through the desktop's UiServices, its captions in the
  // interface language. On OK the window's filters and option fields are
  // set and true is returned: the search is to run. Otherwise the
  // request's options and filters stay as they were.
  [[nodiscard]] bool FindFromDialog(WindowCore& window);

  // One entry per filter of the rules, all unchecked; at creation and
  // whenever the rules are loaded again.
  void FillFilters();

  // The state of the option controls, as OK hands it to the request.
  [[nodiscard]] FindDialogChoices Choices() const;

 private:
  void BuildLayout();
  void ConnectControls();
  [[nodiscard]] std::string EditText() const;
  [[nodiscard]] int FirstLineEqualTo(const QString& text) const;
  void UpdateStringButtons();
  void EditChanged();
  void AddLine();
  void ReplaceLine();
  void DeleteLines();
  void EraseLines();
  void FillFromThesaurus();
  void PlaceChanged();
  void ContextChanged();
  void ResultChoiceChanged();
  void OrthographyChanged();
  void Confirm();

  Desktop& desktop_;
  WindowCore* window_ = nullptr;
  // The names of the filters made active by the last OK.
  std::string filterNames_;

  QLineEdit* edWord_;
  QListWidget* lstWord_;
  QPushButton* btnAdd_;
  QPushButton* btnRepl_;
  QPushButton* btnDel_;
  QPushButton* btnThesaurus_;
  QPushButton* btnErase_;
  RadioGroup* pnlPlace_;
  QCheckBox* chkExclude_;
  QListWidget* lstFilter_;
  RadioGroup* pnlOrtho_;
  QSpinBox* udGenoa_;
  QLabel* lblGenoa_;
  QCheckBox* chkSepar_;
  RadioGroup* pnlContext_;
  QCheckBox* chkAll_;
  QCheckBox* chkOrder_;
  QCheckBox* chkAsOrtho_;
  RadioGroup* pnlResult_;
  QCheckBox* chkSymbol_;
  QCheckBox* chkCorpus_;
  QCheckBox* chkSvGenoa_;
  QCheckBox* chkRightSort_;
  QPushButton* OKBtn_;
  QPushButton* CancelBtn_;
};

}  // namespace varlo
