// The word-list dialog ("Liste des mots"): the result form of the words,
// whether to show their symbols, whether to count the corpus, the filters
// of the rules and the sort from the right. One for the whole program,
// shown modally by whichever main window asks for a word list.
//
// The dialog keeps its choices from one showing to the next; the corpus box
// is ticked, never unticked, by ShowFor. "Affiche les symboles" is enabled
// exactly when the result form is "Identique" or "Majuscule", from the
// moment the dialog is shown. Only OK touches the window: it makes the
// checked filters the window's active ones; anything else leaves the window
// as it was.
#pragma once

#include <QDialog>
#include <string>

#include "search/word_list_run.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace varlo {

struct Desktop;
class RadioGroup;
class WindowCore;

class TfrmWord : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmWord(Desktop& desktop, QWidget* parent = nullptr);

  // Ticks "Utiliser le corpus" when `window` has no document and a corpus
  // is open, then shows the dialog through the desktop's UiServices, its
  // captions in the interface language. True when it closed with OK, the
  // window's filters then being the checked ones.
  [[nodiscard]] bool ShowFor(WindowCore& window);

  // One entry per filter of the rules, all unchecked; at creation and
  // whenever the rules are loaded again.
  void FillFilters();

  // The state of the controls, with the filter names built by the last OK.
  [[nodiscard]] WordDialogChoices Choices() const;

 private:
  void BuildLayout();
  void ResultChoiceChanged();
  void Confirm();

  Desktop& desktop_;
  WindowCore* window_ = nullptr;
  std::string filterNames_;

  RadioGroup* pnlResult_;
  QCheckBox* chkResSep_;
  QCheckBox* chkCorpus_;
  QListWidget* lstFilter_;
  QCheckBox* chkRightSort_;
  QPushButton* OKBtn_;
  QPushButton* CancelBtn_;
};

}  // namespace varlo
