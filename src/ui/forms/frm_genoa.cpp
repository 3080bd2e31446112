/*
 * Lets the user prune, extend, re-sort and save the strings of a search before it runs, editing
 * the list of the request in place. Review lends that list to the button handlers through strings_
 * for as long as the modal dialog is up. Row i of the list box stands for string i of the list, so
 * each handler that changes or re-sorts the list calls Refill before it returns. When the dialog
 * closes, Review puts the strings back in entry order and tells the caller whether to search.
 */
#include "ui/forms/frm_genoa.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/window_core.h"
#include "collections/collection_file.h"
#include "collections/collection_messages.h"
#include "search/genor_generation.h"
#include "ui/forms/desktop.h"
#include "ui/forms/frm_add_str.h"
#include "ui/platform/language_controls.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/ui_services.h"
#include "ui/widgets/dialog_controls.h"
#include "ui/widgets/variant_entry_delegate.h"

namespace varlo {
namespace {

constexpr char kListFilter[] = "Thesaurus file (*.the)|*.the|Any file (*.*)|*.*";

}  // namespace

TfrmGenoa::TfrmGenoa(Desktop& desktop, TfrmAddStr& addString, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      desktop_(desktop),
      addString_(addString),
      lblBound_(new QLabel(this)),
      lstWord_(new QListWidget(this)),
      btnAdd_(DialogButton("btnAdd", "&Ajouter", this)),
      btnDel_(DialogButton("btnDel", "&Supprimer", this)),
      btnSort_(DialogButton("btnSort", "&Tri inverse", this)),
      lblOccurrences_(new QLabel(QString::fromUtf8("Occurences :"), this)),
      lblCount_(new QLabel(this)),
      btnSave_(DialogButton("btnSave", "Sau&ver", this)),
      btnAppend_(DialogButton("btnAppend", "&Rajouter", this)),
      OKBtn_(DialogButton("OKBtn", "OK", this)),
      CancelBtn_(DialogButton("CancelBtn", "Annuler", this)) {
  setObjectName("frmGenoa");
  setWindowTitle(QString::fromUtf8("Genor"));
  setModal(true);
  setFixedSize(285, 383);

  lblBound_->setObjectName("lblBound");
  lblBound_->setWordWrap(true);
  lblBound_->hide();
  lstWord_->setObjectName("lstWord");
  lstWord_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // A view does not own its delegate, so the list box is also passed to it as parent. Refill
  // stores each row's kind under kVariantKindRole.
  lstWord_->setItemDelegate(new VariantEntryDelegate(lstWord_));
  lblOccurrences_->setObjectName("lblOccurrences");
  lblCount_->setObjectName("lblCount");
  OKBtn_->setDefault(true);

  connect(btnAdd_, &QPushButton::clicked, this, &TfrmGenoa::AddString);
  connect(btnDel_, &QPushButton::clicked, this, &TfrmGenoa::DeleteSelected);
  connect(btnSort_, &QPushButton::clicked, this, &TfrmGenoa::ReverseSort);
  connect(btnSave_, &QPushButton::clicked, this, [this] { SaveList(WriteMode::Replace); });
  connect(btnAppend_, &QPushButton::clicked, this, [this] { SaveList(WriteMode::Append); });
  connect(OKBtn_, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn_, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QGridLayout(this);
  layout->addWidget(lblBound_, 0, 0, 1, 2);
  layout->addWidget(lstWord_, 1, 0, 9, 1);
  layout->addWidget(btnAdd_, 1, 1);
  layout->addWidget(btnDel_, 2, 1);
  layout->addWidget(btnSort_, 3, 1);
  layout->addWidget(lblOccurrences_, 4, 1);
  layout->addWidget(lblCount_, 5, 1);
  layout->addWidget(btnSave_, 6, 1);
  layout->addWidget(btnAppend_, 7, 1);
  // Row 8 holds nothing and takes the spare height, which pushes OK and Annuler in row 9 to the
  // bottom.
  layout->setRowStretch(8, 1);
  auto* closing = new QVBoxLayout;
  closing->addWidget(OKBtn_);
  closing->addWidget(CancelBtn_);
  layout->addLayout(closing, 9, 1);
  layout->setColumnStretch(0, 1);
}

bool TfrmGenoa::Review(cArrowList& strings, bool variantsCut) {
  ApplyLanguage(desktop_.process.language, "frmGenoa", *this);
  lblBound_->setText(ToQString(VariantBoundText(desktop_.process.language)));
  lblBound_->setVisible(variantsCut);
  strings_ = &strings;
  descending_ = false;
  SortStrings();
  Refill();
  // The same dialog serves one review after another, so the result of the last one is cleared
  // before showing.
  setResult(Rejected);
  const bool accepted = desktop_.ui.ShowModal(*this) == Accepted;
  // The rows go first, because they match the list only in its sorted order, which is undone
  // below.
  lstWord_->clear();
  if (!accepted) RemoveGeneratedStrings(strings);
  std::stable_sort(strings.begin(), strings.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
  strings_ = nullptr;
  return accepted;
}

VariantStep TfrmGenoa::ReviewStep(WindowCore& window) {
  // The returned function refers to this dialog and to `window`, so both must outlive it. The
  // result of the generation is dropped: the user's answer in Review alone decides whether the
  // search goes on.
  return [this, &window](SearchRequest& request) {
    (void)window.VariantsWithoutReview()(request);
    return Review(request.strings, request.variantsCut);
  };
}

void TfrmGenoa::SortStrings() {
  // std::string compares its bytes unsigned, which is the byte order wanted.
  std::stable_sort(strings_->begin(), strings_->end(), [this](const auto& a, const auto& b) {
    // Descending swaps the operands instead of negating the test. Two equal strings then still
    // compare as false both ways, as a sort requires, and keep their relative order.
    return descending_ ? b->compared < a->compared : a->compared < b->compared;
  });
}

void TfrmGenoa::Refill() {
  lstWord_->clear();
  for (const auto& string : *strings_) {
    auto* item = new QListWidgetItem(ToQString(string->compared), lstWord_);
    item->setData(kVariantKindRole, static_cast<int>(KindOf(*string)));
  }
  lblCount_->setText(QString::number(strings_->size()));
}

void TfrmGenoa::DeleteSelected() {
  if (strings_ == nullptr) return;
  // The strings are gathered by address before any is erased, since rows stop matching once the
  // list shrinks: with rows 1 and 2 selected, erasing string 1 would move string 2 to index 1.
  // Strings without a source are the user's own and stay, even when selected.
  std::vector<const cArrow*> doomed;
  for (const QListWidgetItem* item : lstWord_->selectedItems()) {
    const cArrow& string = *(*strings_)[static_cast<std::size_t>(lstWord_->row(item))];
    if (string.source != nullptr) doomed.push_back(&string);
  }
  std::erase_if(*strings_, [&doomed](const auto& string) {
    return std::find(doomed.begin(), doomed.end(), string.get()) != doomed.end();
  });
  Refill();
}

void TfrmGenoa::ReverseSort() {
  if (strings_ == nullptr) return;
  descending_ = !descending_;
  SortStrings();
  Refill();
}

void TfrmGenoa::AddString() {
  if (strings_ == nullptr) return;
  const std::optional<AddedString> added = addString_.Ask(desktop_.ui);
  if (!added) return;
  // The new string goes after all others in entry order: orders 1, 2 and 5 give 6, and an empty
  // list gives 1.
  int32_t highestOrder = 0;
  for (const auto& string : *strings_) highestOrder = std::max(highestOrder, string->order);
  auto string = std::make_unique<cArrow>();
  string->SetValue(added->text);
  string->position = added->position;
  string->exclude = added->exclude;
  string->order = highestOrder + 1;
  // Being its own source makes a string added by hand count as generated, so that DeleteSelected
  // and a cancel can remove it. The address stays good because the list holds pointers, not the
  // strings themselves.
  string->source = string.get();
  strings_->push_back(std::move(string));
  SortStrings();
  Refill();
}

void TfrmGenoa::SaveList(WriteMode mode) {
  if (strings_ == nullptr) return;
  const Process& process = desktop_.process;
  const std::optional<QString> path =
      desktop_.ui.ChooseFileToSave(this, {.filter = kListFilter,
                                          .defaultExtension = "the",
                                          .folder = FromNativePath(process.programFolder),
                                          .fileName = {}});
  if (!path) return;
  std::vector<std::string> forms;
  forms.reserve(strings_->size());
  // The user's own strings are saved along with the generated ones, in the order shown at that
  // moment.
  for (const auto& string : *strings_) forms.push_back(string->compared);
  AtomicFileWriter file;
  WriteStatus status = file.Open(ToNativePath(*path), mode);
  // A failed opening skips the writing and keeps its status, so the one test below reports a
  // failure of either Open or Finish.
  if (status == WriteStatus::Saved) {
    file.Write(CollectionFileText(forms));
    status = file.Finish();
  }
  if (status != WriteStatus::Saved) {
    desktop_.ui.Warn(this, ToQString(CannotWriteFileText(process.language, ToCp1252(*path))));
  }
}

}  // namespace varlo
