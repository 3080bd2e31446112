/*
 * Collects the options of a word list and, on OK, gives the ticked filters to the window that
 * asked. ShowFor lends that window to the dialog through window_ for the length of one showing;
 * Confirm uses it to set the filters and stores their names in filterNames_. The caller then reads
 * Choices, which joins those names to the present state of the controls. FillFilters rebuilds the
 * filter list from the shared rules and can be called again at a later time.
 */
#include "ui/forms/frm_word.h"

#include <QScrollBar>
#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/window_core.h"
#include "ui/forms/desktop.h"
#include "ui/platform/language_controls.h"
#include "ui/platform/ui_services.h"
#include "ui/widgets/dialog_controls.h"
#include "ui/widgets/filter_check_list.h"
#include "ui/widgets/radio_group.h"

namespace varlo {

TfrmWord::TfrmWord(Desktop& desktop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      desktop_(desktop),
      pnlResult_(DialogRadioGroup("pnlResult", "Résultat", {"Identique", "Majuscule", "Modifiée"},
                                  static_cast<int>(ResultForm::Modified), this)),
      chkResSep_(DialogCheckBox("chkResSep", "Affiche les symboles", false, this)),
      chkCorpus_(DialogCheckBox("chkCorpus", "Utiliser le corpus", false, this)),
      lstFilter_(new QListWidget(this)),
      chkRightSort_(DialogCheckBox("chkRightSort", "Tri à droite", false, this)),
      OKBtn_(DialogButton("OKBtn", "OK", this)),
      CancelBtn_(DialogButton("CancelBtn", "Annuler", this)) {
  setObjectName("frmWord");
  setWindowTitle(QString::fromUtf8("Liste des mots"));
  setModal(true);
  lstFilter_->setObjectName("lstFilter");
  chkResSep_->setEnabled(false);
  OKBtn_->setDefault(true);

  BuildLayout();
  connect(pnlResult_, &RadioGroup::itemChosen, this, &TfrmWord::ResultChoiceChanged);
  connect(OKBtn_, &QPushButton::clicked, this, &TfrmWord::Confirm);
  connect(CancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
  // Comes after BuildLayout because it enlarges the dialog to the layout's minimum size.
  FillFilters();
}

void TfrmWord::BuildLayout() {
  // Named so that the interface language reaches the list inside it.
  auto* grpFilter = new QGroupBox(QString::fromUtf8("Filtres"), this);
  grpFilter->setObjectName("grpFilter");
  auto* filters = new QVBoxLayout(grpFilter);
  filters->addWidget(lstFilter_);

  auto* left = new QVBoxLayout;
  left->addWidget(pnlResult_);
  left->addWidget(chkResSep_);
  left->addWidget(chkCorpus_);
  left->addStretch(1);
  auto* closing = new QHBoxLayout;
  closing->addStretch(1);
  closing->addWidget(OKBtn_);
  closing->addWidget(CancelBtn_);
  auto* right = new QVBoxLayout;
  right->addWidget(grpFilter, 1);
  right->addWidget(chkRightSort_);
  right->addLayout(closing);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 2);
  layout->addLayout(right, 3);
  resize(374, 204);
}

bool TfrmWord::ShowFor(WindowCore& window) {
  window_ = &window;
  if (!window.HasDocument() && desktop_.process.corpus.IsOpen()) chkCorpus_->setChecked(true);
  ApplyLanguage(desktop_.process.language, "frmWord", *this);
  // Run by hand because the choice kept from the last showing need not send itemChosen again.
  ResultChoiceChanged();
  setResult(Rejected);
  const bool confirmed = desktop_.ui.ShowModal(*this) == Accepted;
  // The pointer is only borrowed: cleared here, it cannot outlast the window between showings.
  window_ = nullptr;
  return confirmed;
}

void TfrmWord::FillFilters() {
  FillFilterCheckList(*lstFilter_, desktop_.process.rules, desktop_.process.language);
  // The list shows its entries whole, up to a dozen of them, and the dialog
  // grows to give it that room.
  constexpr int kRowsShown = 12;
  // Between 1 and 12 rows are given room: 5 filters with rows 18 high and a frame 1 wide need 5 *
  // 18 + 2 = 92, while 30 filters get 12 rows and scroll. An empty list has no row to measure, so
  // the font's height stands in.
  const int rows = std::clamp(lstFilter_->count(), 1, kRowsShown);
  const int frame = 2 * lstFilter_->frameWidth();
  const int rowHeight = lstFilter_->count() > 0 ? lstFilter_->sizeHintForRow(0) : lstFilter_->fontMetrics().height();
  lstFilter_->setMinimumHeight(rows * rowHeight + frame);
  // Room for the scroll bar is always included, so that it does not take width from the names when
  // it appears; max keeps a negative hint out of the sum.
  lstFilter_->setMinimumWidth(std::max(0, lstFilter_->sizeHintForColumn(0)) + frame +
                              lstFilter_->verticalScrollBar()->sizeHint().width());
  // Grows each side only as needed and does not shrink: a later, shorter filter list leaves the
  // dialog as large as it was.
  resize(size().expandedTo(minimumSizeHint()));
}

WordDialogChoices TfrmWord::Choices() const {
  // The cast needs the group's captions in the order of ResultForm. The names date from the last
  // OK, so after a cancelled showing they may differ from the ticks in the list.
  return {.result = static_cast<ResultForm>(pnlResult_->ItemIndex()),
          .symbols = chkResSep_->isChecked(),
          .corpus = chkCorpus_->isChecked(),
          .rightSort = chkRightSort_->isChecked(),
          .filterNames = filterNames_};
}

void TfrmWord::ResultChoiceChanged() {
  const auto form = static_cast<ResultForm>(pnlResult_->ItemIndex());
  chkResSep_->setEnabled(form == ResultForm::Identical || form == ResultForm::Upper);
}

void TfrmWord::Confirm() {
  if (window_ != nullptr) {
    cFilterList filters;
    // One call fills the filter list and returns the names. The list is moved to the window, while
    // the names stay here as well for Choices.
    filterNames_ = ActivateCheckedFilters(*lstFilter_, desktop_.process.rules, filters);
    window_->SetFilters(std::move(filters), filterNames_);
  }
  // Comes last: it ends the modal showing, after which ShowFor returns and the caller may rely on
  // the window's filters being set. With no window lent, OK merely closes the dialog.
  accept();
}

}  // namespace varlo
