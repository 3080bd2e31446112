// The variant dialog ("Genor"), in which the user reviews the strings of a
// search under "Générée" before it runs: prunes the generated ones, adds
// strings by hand, sorts, and saves the list as a thesaurus file.
//
// The dialog works on the request's own string list: every change in it is
// a change of the request. It shows the strings sorted by their compared
// form in byte order, ascending on showing, and "Tri inverse" turns the
// order round. The user's strings are never removed here. When the review
// ends, the list box is emptied and the strings stand again in the order
// of their `order` field, so that the user's keep the order they were
// entered in; "Annuler" also removes every string that has a source.
#pragma once

#include <QDialog>

#include "base/atomic_file_writer.h"
#include "search/search_run.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace varlo {

struct Desktop;
class TfrmAddStr;
class WindowCore;

class TfrmGenoa : public QDialog {
  Q_OBJECT

 public:
  TfrmGenoa(Desktop& desktop, TfrmAddStr& addString, QWidget* parent = nullptr);

  // Shows the dialog modally over `strings`, its captions in the interface
  // language, with a line above the list when `variantsCut` says that the
  // generation stopped at its bound. True when it closes with OK and the
  // search is to run.
  [[nodiscard]] bool Review(cArrowList& strings, bool variantsCut = false);

  // The variant step of a search started from the Find dialog: the
  // variants are generated as in a run without dialogs, then reviewed here.
  [[nodiscard]] VariantStep ReviewStep(WindowCore& window);

 private:
  void SortStrings();
  void Refill();
  void DeleteSelected();
  void ReverseSort();
  void AddString();
  void SaveList(WriteMode mode);

  Desktop& desktop_;
  TfrmAddStr& addString_;
  cArrowList* strings_ = nullptr;  // while a review runs
  bool descending_ = false;

  QLabel* lblBound_;
  QListWidget* lstWord_;
  QPushButton* btnAdd_;
  QPushButton* btnDel_;
  QPushButton* btnSort_;
  QLabel* lblOccurrences_;
  QLabel* lblCount_;
  QPushButton* btnSave_;
  QPushButton* btnAppend_;
  QPushButton* OKBtn_;
  QPushButton* CancelBtn_;
};

}  // namespace varlo
