/*
 * Edits the search strings of one main window and collects the other search options. Bind ties the
 * dialog to a window; from then on the slots write straight into that window's string list, where
 * row n of lstWord_ stands for string n. While the list has no lines, the text in the edit box is
 * itself the live search string. Confirm passes on the filters and numbers the strings, after
 * which FindFromDialog applies the remaining choices and releases the window. Changes to the
 * strings are made at once, so Cancel does not undo them.
 */
#include "ui/forms/frm_find.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/window_core.h"
#include "base/blank_trim.h"
#include "ui/commands/find_string_list.h"
#include "ui/forms/desktop.h"
#include "ui/forms/position_captions.h"
#include "ui/platform/language_controls.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/ui_services.h"
#include "ui/widgets/dialog_controls.h"
#include "ui/widgets/filter_check_list.h"
#include "ui/widgets/radio_group.h"

namespace varlo {

TfrmFind::TfrmFind(Desktop& desktop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      desktop_(desktop),
      edWord_(new QLineEdit(this)),
      lstWord_(new QListWidget(this)),
      btnAdd_(DialogButton("btnAdd", "&Ajouter", this)),
      btnRepl_(DialogButton("btnRepl", "&Remplacer", this)),
      btnDel_(DialogButton("btnDel", "&Supprimer", this)),
      btnThesaurus_(DialogButton("btnThesaurus", "Thesaurus", this)),
      btnErase_(DialogButton("btnErase", "&Effacer", this)),
      pnlPlace_(new RadioGroup(this)),
      chkExclude_(DialogCheckBox("chkExclude", "Exclure", false, this)),
      lstFilter_(new QListWidget(this)),
      pnlOrtho_(DialogRadioGroup("pnlOrtho", "Orthographe", {"Identique", "Majuscule", "Modifiée", "Générée"},
                                 static_cast<int>(Orthography::Modified), this)),
      udGenoa_(new QSpinBox(this)),
      lblGenoa_(new QLabel(QString::fromUtf8("niveau génération"), this)),
      chkSepar_(DialogCheckBox("chkSepar", "Ignore les séparateurs", true, this)),
      pnlContext_(DialogRadioGroup("pnlContext", "Contexte", {"Texte", "Mot", "Phrase", "Paragraphe"},
                                   static_cast<int>(Context::Text), this)),
      chkAll_(DialogCheckBox("chkAll", "Toutes les chaînes", true, this)),
      chkOrder_(DialogCheckBox("chkOrder", "Dans l'ordre", false, this)),
      chkAsOrtho_(DialogCheckBox("chkAsOrtho", "Comme l'orthographe", true, this)),
      pnlResult_(DialogRadioGroup("pnlResult", "", {"Identique", "Majuscule", "Modifié"},
                                  static_cast<int>(ResultForm::Upper), this)),
      chkSymbol_(DialogCheckBox("chkSymbol", "affiche les symboles", true, this)),
      chkCorpus_(DialogCheckBox("chkCorpus", "Utiliser le corpus", false, this)),
      chkSvGenoa_(DialogCheckBox("chkSvGenoa", "Sauver les générations", false, this)),
      chkRightSort_(DialogCheckBox("chkRightSort", "Tri à droite", false, this)),
      OKBtn_(DialogButton("OKBtn", "OK", this)),
      CancelBtn_(DialogButton("CancelBtn", "Annuler", this)) {
  setObjectName("frmFind");
  setWindowTitle(QString::fromUtf8("Recherche"));
  setModal(true);

  edWord_->setObjectName("edWord");
  lstWord_->setObjectName("lstWord");
  lstWord_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  pnlPlace_->setObjectName("pnlPlace");
  pnlPlace_->setTitle(QString::fromUtf8("Position"));
  pnlPlace_->SetItems(PositionCaptions());
  pnlPlace_->SetItemIndex(Anywhere);
  lstFilter_->setObjectName("lstFilter");
  udGenoa_->setObjectName("udGenoa");
  // A placeholder range; FindFromDialog raises the maximum to the level the rules allow.
  udGenoa_->setRange(1, 1);
  // The figure the arrows set is the spin box's own text.
  udGenoa_->findChild<QLineEdit*>()->setObjectName("txtGenoa");
  lblGenoa_->setObjectName("lblGenoa");

  // ContextChanged and OrthographyChanged run on a user's choice, not at construction, so the
  // state that fits the starting choices, whole text and modified spelling, is set here by hand.
  for (QWidget* control : std::initializer_list<QWidget*>{btnAdd_, btnRepl_, btnDel_, chkExclude_, chkAll_, chkOrder_,
                                                          udGenoa_, lblGenoa_, OKBtn_}) {
    control->setEnabled(false);
  }

  BuildLayout();
  ConnectControls();
  ResultChoiceChanged();
  // The toggled signal has not fired for the starting tick, so the panel is matched to it here.
  pnlResult_->setEnabled(!chkAsOrtho_->isChecked());
  FillFilters();
  UpdateStringButtons();
}

void TfrmFind::BuildLayout() {
  auto* grpStrings = new QGroupBox(QString::fromUtf8("Chaînes"), this);
  grpStrings->setObjectName("grpStrings");
  auto* stringButtons = new QVBoxLayout;
  for (QPushButton* button : {btnAdd_, btnRepl_, btnDel_, btnThesaurus_, btnErase_}) stringButtons->addWidget(button);
  stringButtons->addStretch(1);
  auto* strings = new QGridLayout(grpStrings);
  strings->addWidget(edWord_, 0, 0, 1, 2);
  strings->addWidget(lstWord_, 1, 0);
  strings->addLayout(stringButtons, 1, 1);
  strings->addWidget(pnlPlace_, 2, 0);
  strings->addWidget(chkExclude_, 2, 1, Qt::AlignTop);

  auto* lblFilter = new QLabel(QString::fromUtf8("Filtres"), this);
  lblFilter->setObjectName("lblFilter");
  auto* generation = new QHBoxLayout;
  generation->addWidget(udGenoa_);
  generation->addWidget(lblGenoa_, 1);
  auto* middle = new QVBoxLayout;
  middle->addWidget(lblFilter);
  middle->addWidget(lstFilter_, 1);
  middle->addWidget(pnlOrtho_);
  middle->addLayout(generation);

  auto* grpResult = new QGroupBox(QString::fromUtf8("Résultat"), this);
  grpResult->setObjectName("grpResult");
  auto* result = new QVBoxLayout(grpResult);
  for (QWidget* child : std::initializer_list<QWidget*>{chkAsOrtho_, pnlResult_, chkSymbol_}) result->addWidget(child);
  auto* closing = new QHBoxLayout;
  closing->addWidget(OKBtn_);
  closing->addWidget(CancelBtn_);
  auto* right = new QVBoxLayout;
  for (QWidget* control : std::initializer_list<QWidget*>{chkSepar_, pnlContext_, chkAll_, chkOrder_, grpResult,
                                                          chkCorpus_, chkSvGenoa_, chkRightSort_}) {
    right->addWidget(control);
  }
  right->addStretch(1);
  right->addLayout(closing);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(grpStrings, 3);
  layout->addLayout(middle, 2);
  layout->addLayout(right, 2);
}

void TfrmFind::ConnectControls() {
  // textChanged also fires when code clears the box, unlike textEdited, so EditChanged runs after
  // AddLine and EraseLines empty it too.
  connect(edWord_, &QLineEdit::textChanged, this, &TfrmFind::EditChanged);
  connect(lstWord_, &QListWidget::currentRowChanged, this, &TfrmFind::UpdateStringButtons);
  connect(lstWord_, &QListWidget::itemSelectionChanged, this, &TfrmFind::UpdateStringButtons);
  connect(btnAdd_, &QPushButton::clicked, this, &TfrmFind::AddLine);
  connect(btnRepl_, &QPushButton::clicked, this, &TfrmFind::ReplaceLine);
  connect(btnDel_, &QPushButton::clicked, this, &TfrmFind::DeleteLines);
  connect(btnErase_, &QPushButton::clicked, this, &TfrmFind::EraseLines);
  connect(btnThesaurus_, &QPushButton::clicked, this, &TfrmFind::FillFromThesaurus);
  // Only the user's own changes: the update rule sets both without these firing.
  connect(pnlPlace_, &RadioGroup::itemChosen, this, &TfrmFind::PlaceChanged);
  connect(chkExclude_, &QCheckBox::clicked, this, &TfrmFind::PlaceChanged);
  connect(pnlContext_, &RadioGroup::itemChosen, this, &TfrmFind::ContextChanged);
  connect(chkAsOrtho_, &QCheckBox::toggled, this, [this](bool checked) {
    pnlResult_->setEnabled(!checked);
    ResultChoiceChanged();
  });
  connect(pnlResult_, &RadioGroup::itemChosen, this, &TfrmFind::ResultChoiceChanged);
  connect(pnlOrtho_, &RadioGroup::itemChosen, this, &TfrmFind::OrthographyChanged);
  connect(OKBtn_, &QPushButton::clicked, this, &TfrmFind::Confirm);
  connect(CancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
}

// Keeps the lines when they already show the window's strings, and otherwise refills them. window_
// is set first because changing the list can run UpdateStringButtons, which reads the strings
// through it.
void TfrmFind::Bind(WindowCore& window) {
  window_ = &window;
  cArrowList& strings = window.SearchStrings();
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(lstWord_->count()));
  for (int row = 0; row < lstWord_->count(); ++row) lines.push_back(ToCp1252(lstWord_->item(row)->text()));
  const std::string edit = EditText();
  if (!LinesShowStrings(lines, strings, edit)) {
    lstWord_->clear();
    for (const std::string& line : LinesOfStrings(strings)) lstWord_->addItem(ToQString(line));
    // With no line to show, text left in the edit box from an earlier showing becomes this
    // window's live string.
    if (lstWord_->count() == 0) FollowEditBox(strings, edit);
  }
  UpdateStringButtons();
}

// Without a window the slots still change the controls but leave strings and filters alone; each
// slot that uses window_ tests it for null first.
void TfrmFind::Release() { window_ = nullptr; }

bool TfrmFind::FindFromDialog(WindowCore& window) {
  Bind(window);
  const Process& process = desktop_.process;
  const bool corpusOpen = process.corpus.IsOpen();
  btnThesaurus_->setEnabled(window.Thesaurus().IsOpen());
  chkCorpus_->setEnabled(corpusOpen);
  // The floor of 1 matters: a maximum of 0 would make QSpinBox lower its minimum to 0 as well. A
  // value above the new maximum is cut down to it.
  udGenoa_->setMaximum(std::max(1, static_cast<int>(process.genorRules.maxGenorLevel)));
  // With no document open the corpus is all there is to search. The tick set here is not taken
  // back at a later showing.
  if (!window.HasDocument() && corpusOpen) chkCorpus_->setChecked(true);
  edWord_->setFocus(Qt::OtherFocusReason);
  ApplyLanguage(process.language, "frmFind", *this);

  setResult(Rejected);
  const bool confirmed = desktop_.ui.ShowModal(*this) == Accepted;
  // Confirm has run by now and filled filterNames_, which Choices reads. The corpus tick is
  // reported even while its box is disabled, so corpusOpen goes along with it.
  if (confirmed) window.ApplyFindChoices(Choices(), corpusOpen);
  Release();
  return confirmed;
}

// Showing the dialog does not refill this list, so it has to be called again after the rules or
// the language change.
void TfrmFind::FillFilters() { FillFilterCheckList(*lstFilter_, desktop_.process.rules, desktop_.process.language); }

// The filter names are those stored by the last Confirm, not the ticks now in the list, so call
// this after OK. The two boxes that depend on the context report enabled and checked separately,
// since a disabled box keeps its tick.
FindDialogChoices TfrmFind::Choices() const {
  // The items of the radio groups stand in the order of the enums' values.
  return {.orthography = static_cast<Orthography>(pnlOrtho_->ItemIndex()),
          .separators = chkSepar_->isChecked(),
          .context = static_cast<Context>(pnlContext_->ItemIndex()),
          .allEnabled = chkAll_->isEnabled(),
          .allChecked = chkAll_->isChecked(),
          .orderEnabled = chkOrder_->isEnabled(),
          .orderChecked = chkOrder_->isChecked(),
          .asOrthography = chkAsOrtho_->isChecked(),
          .filterNames = filterNames_,
          .generationLevel = udGenoa_->value(),
          .saveGenerations = chkSvGenoa_->isChecked(),
          .result = static_cast<ResultForm>(pnlResult_->ItemIndex()),
          .symbols = chkSymbol_->isChecked(),
          .rightSort = chkRightSort_->isChecked(),
          .corpus = chkCorpus_->isChecked()};
}

// Copied into a string because the trimmed view points into a temporary that ends with this
// statement.
std::string TfrmFind::EditText() const { return std::string(TrimBlanks(ToCp1252(edWord_->text()))); }

// The comparison is exact, letter case included, so "Chat" and "chat" can both be lines. Gives -1
// when no line matches.
int TfrmFind::FirstLineEqualTo(const QString& text) const {
  for (int row = 0; row < lstWord_->count(); ++row) {
    if (lstWord_->item(row)->text() == text) return row;
  }
  return -1;
}

// Brings buttons, position and exclusion into line with the edit box and the current row; the
// slots that change the strings or lines end with it. The default button moves too: with a new
// text typed, Enter adds it, and once AddLine has emptied the box, Enter confirms the search.
void TfrmFind::UpdateStringButtons() {
  const std::string edit = EditText();
  const int current = lstWord_->currentRow();
  // The text goes through the code page and back before the comparison, so that it is compared in
  // the form a line would have.
  const bool canAdd = !edit.empty() && FirstLineEqualTo(ToQString(edit)) < 0;
  OKBtn_->setEnabled(!edit.empty() || lstWord_->count() > 0);
  btnAdd_->setEnabled(canAdd);
  btnRepl_->setEnabled(canAdd && current >= 0);
  btnDel_->setEnabled(current >= 0);
  // A row can be current before its string exists: AddLine selects the second line, row 1, while
  // the list still holds one string. The size test skips it, and the call at the end of AddLine
  // shows it.
  if (window_ != nullptr && current >= 0 && current < static_cast<int>(window_->SearchStrings().size())) {
    const cArrow& string = *window_->SearchStrings()[static_cast<std::size_t>(current)];
    pnlPlace_->SetItemIndex(string.position);
    chkExclude_->setChecked(string.exclude);
  }
  (canAdd ? OKBtn_ : btnAdd_)->setDefault(false);
  (canAdd ? btnAdd_ : OKBtn_)->setDefault(true);
}

void TfrmFind::EditChanged() {
  // Once there are lines, typing no longer touches the strings; the text waits for AddLine or
  // ReplaceLine.
  if (window_ != nullptr && lstWord_->count() == 0) FollowEditBox(window_->SearchStrings(), EditText());
  UpdateStringButtons();
}

// Checks again what the button's state already demands, so an empty or repeated text adds nothing.
void TfrmFind::AddLine() {
  const std::string edit = EditText();
  if (edit.empty() || FirstLineEqualTo(ToQString(edit)) >= 0) return;
  auto* line = new QListWidgetItem(ToQString(edit), lstWord_);
  lstWord_->setCurrentItem(line, QItemSelectionModel::ClearAndSelect);
  if (window_ != nullptr) {
    cArrowList& strings = window_->SearchStrings();
    // The first line's string is the live string, which already holds it.
    if (lstWord_->count() > 1) {
      AppendString(strings, edit);
    } else {
      FollowEditBox(strings, edit);
    }
  }
  // Must come after the line is in the list. Clearing runs EditChanged, which with no lines would
  // make the live string follow the now empty box.
  edWord_->clear();
  edWord_->setFocus(Qt::OtherFocusReason);
  UpdateStringButtons();
}

// Does not check the text itself: btnRepl_ is enabled only for a text that is not empty and not
// yet a line. The box keeps its text, which is now a line, so adding and replacing are both
// disabled afterwards.
void TfrmFind::ReplaceLine() {
  const int current = lstWord_->currentRow();
  if (current < 0) return;
  const std::string edit = EditText();
  if (window_ != nullptr && current < static_cast<int>(window_->SearchStrings().size())) {
    window_->SearchStrings()[static_cast<std::size_t>(current)]->SetValue(edit);
  }
  lstWord_->item(current)->setText(ToQString(edit));
  edWord_->setFocus(Qt::OtherFocusReason);
  UpdateStringButtons();
}

void TfrmFind::DeleteLines() {
  std::vector<int> rows;
  for (const QListWidgetItem* item : lstWord_->selectedItems()) rows.push_back(lstWord_->row(item));
  // The selection comes in no promised order, while the loop from the end and rows.front() below
  // need ascending rows.
  std::sort(rows.begin(), rows.end());
  // The strings go before the lines. Taking a line can change the current row and run
  // UpdateStringButtons, whose size test copes with a row that has no string left.
  if (window_ != nullptr) RemoveLines(window_->SearchStrings(), rows);
  // From the last row up, so that the rows still to go keep their numbers. takeItem gives up
  // ownership, hence the delete.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) delete lstWord_->takeItem(*row);
  if (lstWord_->count() == 0) {
    lstWord_->setCurrentRow(-1);
  } else if (!rows.empty()) {
    // Selects the line that moved into the first gap, or the last line. With rows 1 and 3 of five
    // deleted, three remain and row min(1, 2) = 1 is the former row 2; with row 4 alone deleted,
    // it is row 3.
    lstWord_->setCurrentRow(std::min(rows.front(), lstWord_->count() - 1), QItemSelectionModel::ClearAndSelect);
  }
  edWord_->setFocus(Qt::OtherFocusReason);
  UpdateStringButtons();
}

void TfrmFind::EraseLines() {
  lstWord_->clear();
  edWord_->clear();
  pnlPlace_->SetItemIndex(Anywhere);
  chkExclude_->setChecked(false);
  // Cleared after the edit box, because emptying the box runs EditChanged, which may still touch
  // the live string.
  if (window_ != nullptr) window_->SearchStrings().clear();
  UpdateStringButtons();
  // The next string typed goes to the edit box, as after "&Ajouter".
  edWord_->setFocus(Qt::OtherFocusReason);
}

void TfrmFind::FillFromThesaurus() {
  if (window_ == nullptr || !window_->Thesaurus().IsOpen()) return;
  // Starting from no lines and no strings keeps the two in step as the loop adds one of each:
  // entries "a", blanks and "b" give rows 0 and 1 and strings 0 and 1.
  EraseLines();
  for (const std::string& entry : window_->Thesaurus().Entries()) {
    // An empty expression would be an empty search string.
    const std::string_view expression = TrimBlanks(entry);
    if (expression.empty()) continue;
    lstWord_->addItem(ToQString(expression));
    AppendString(window_->SearchStrings(), expression);
  }
  // Adding items does not change the current row, so no signal has refreshed the buttons; without
  // this call OK would stay disabled after EraseLines.
  UpdateStringButtons();
}

// Writes both values whichever control was used. UpdateStringButtons loads both from the current
// string beforehand, so the one not touched is written back unchanged.
void TfrmFind::PlaceChanged() {
  if (window_ == nullptr) return;
  cArrow* string = PlacedString(window_->SearchStrings(), lstWord_->currentRow());
  if (string == nullptr) return;
  string->position = static_cast<int16_t>(pnlPlace_->ItemIndex());
  string->exclude = chkExclude_->isChecked();
}

// Disabling leaves the ticks as they are, so they return when the user goes back from whole text
// to a narrower context.
void TfrmFind::ContextChanged() {
  const bool tested = static_cast<Context>(pnlContext_->ItemIndex()) != Context::Text;
  for (QWidget* control : std::initializer_list<QWidget*>{chkExclude_, chkAll_, chkOrder_}) control->setEnabled(tested);
}

// Goes by the item chosen even while the panel is disabled because the result follows the
// spelling.
void TfrmFind::ResultChoiceChanged() {
  const auto form = static_cast<ResultForm>(pnlResult_->ItemIndex());
  chkSymbol_->setEnabled(form == ResultForm::Identical || form == ResultForm::Upper);
}

void TfrmFind::OrthographyChanged() {
  const bool generated = static_cast<Orthography>(pnlOrtho_->ItemIndex()) == Orthography::Generated;
  udGenoa_->setEnabled(generated);
  lblGenoa_->setEnabled(generated);
}

// Strings are already in the window, so what is left is the filters and the numbering. Both come
// before accept, which lets FindFromDialog go on to read filterNames_ through Choices.
void TfrmFind::Confirm() {
  if (window_ != nullptr) {
    cFilterList filters;
    filterNames_ = ActivateCheckedFilters(*lstFilter_, desktop_.process.rules, filters);
    window_->SetFilters(std::move(filters), filterNames_);
    NumberStrings(window_->SearchStrings());
  }
  accept();
}

}  // namespace varlo
