/*
 * Shows the caret's page, folio and glyph and remembers which box the user last typed in. Typing
 * goes through BoxEdited, which colours that box and sets gotoKind_; both Show methods end in
 * ForgetWanted, which undoes the two. Wanted reads the boxes when it is called, so it has to run
 * before the program writes them again.
 */
#include "ui/forms/position_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <initializer_list>
#include <limits>
#include <utility>

#include "ui/platform/icons.h"

namespace varlo {
namespace {

constexpr int kPage = 2;
constexpr int kFolio = 3;
constexpr int kGlyph = 4;
const QColor kEdited(0xff, 0xf3, 0x9d);

// All five buttons of the bar are made here, so all start disabled until other code enables them.
QToolButton* Button(QWidget* parent, const char* name, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  button->setEnabled(false);
  return button;
}

}  // namespace

// Reading stops at the first character that is not a digit: "12V" gives 12, while "V3" and "-5"
// give 0.
int LeadingNumber(const QString& text) {
  const QString trimmed = text.trimmed();
  long long value = 0;
  for (const QChar c : trimmed) {
    if (c < '0' || c > '9') break;
    // Capped at every digit, so a long run of digits cannot overflow. Half the maximum is used
    // because Wanted doubles the folio number and may add 1, which then still fits an int.
    value = std::min<long long>(value * 10 + (c.unicode() - '0'), std::numeric_limits<int>::max() / 2);
  }
  return static_cast<int>(value);
}

PositionBar::PositionBar(QWidget* parent) : QWidget(parent) {
  setObjectName("pnlPosition");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 3, 6, 3);
  layout->setSpacing(4);

  const auto box = [&](const char* labelName, const char* caption, const char* name) {
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    label->setObjectName(labelName);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setMaxLength(4);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("00000V"));
    // The buddy matters once a caption has an & in it: Alt with that letter then moves the focus
    // to the box.
    label->setBuddy(edit);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addSpacing(8);
    return edit;
  };
  edPage = box("lblPage", "Page", "edPage");
  edFolio = box("lblFolio", "Folio", "edFolio");
  edGlyph = box("lblGlyph", "Glyphe", "edGlyph");

  btnGoTo = Button(this, "btnGoTo", QString::fromUtf8("Aller à la marque"));
  btnGoTo->setIcon(MakeIcon(IconKind::GoToMark));
  btnInfo = Button(this, "btnInfo", "Informations sur le document");
  btnInfo->setIcon(MakeIcon(IconKind::Information));
  layout->addWidget(btnGoTo);
  layout->addWidget(btnInfo);
  layout->addSpacing(12);

  btnTrad = Button(this, "btnTrad", "Charger la traduction");
  btnSwap = Button(this, "btnSwap", "Echange les documents");
  btnHV = Button(this, "btnHV", QString::fromUtf8("Sens des fenêtres"));
  const std::initializer_list<std::pair<QToolButton*, const char*>> captions = {
      {btnTrad, "T"}, {btnSwap, "X"}, {btnHV, "H"}};
  for (const auto& [button, caption] : captions) {
    button->setText(caption);
    button->setMinimumWidth(26);
    layout->addWidget(button);
  }
  layout->addStretch(1);

  // textEdited fires for the user's typing but not for setText, so ShowPosition can write the
  // boxes without making one of them the mark to go to.
  connect(edPage, &QLineEdit::textEdited, this, [this] { BoxEdited(edPage, kPage); });
  connect(edFolio, &QLineEdit::textEdited, this, [this] { BoxEdited(edFolio, kFolio); });
  connect(edGlyph, &QLineEdit::textEdited, this, [this] { BoxEdited(edGlyph, kGlyph); });
  for (QLineEdit* box : {edPage, edFolio, edGlyph})
    connect(box, &QLineEdit::returnPressed, this, &PositionBar::markEntered);
}

void PositionBar::ShowPosition(int page, int folio, int side, int glyph) {
  edPage->setText(QString::number(page));
  edFolio->setText(QString::number(folio) + (side == 1 ? "V" : ""));
  edGlyph->setText(QString::number(glyph));
  // This also drops a number that was typed but not yet gone to.
  ForgetWanted();
}

void PositionBar::ShowNoPosition() {
  for (QLineEdit* box : {edPage, edFolio, edGlyph}) box->clear();
  ForgetWanted();
}

// All three numbers are filled in whatever the kind; with kind 0 they are just what the boxes
// show.
WantedMark PositionBar::Wanted() const {
  WantedMark wanted;
  wanted.kind = gotoKind_;
  wanted.page = LeadingNumber(edPage->text());
  const QString folio = edFolio->text();
  // "12" gives 24 and "12V" gives 25, so a recto comes just before its verso. Only a capital V at
  // the very end counts, and an empty box leaves the key at 0.
  if (!folio.isEmpty()) wanted.folioKey = 2 * LeadingNumber(folio) + (folio.endsWith('V') ? 1 : 0);
  wanted.glyph = LeadingNumber(edGlyph->text());
  return wanted;
}

void PositionBar::ForgetWanted() {
  gotoKind_ = 0;
  for (QLineEdit* box : {edPage, edFolio, edGlyph}) Colour(box, Qt::white);
}

void PositionBar::BoxEdited(QLineEdit* box, int kind) {
  // All three are recoloured, so at most one box is yellow, the one gotoKind_ stands for.
  for (QLineEdit* other : {edPage, edFolio, edGlyph}) Colour(other, other == box ? kEdited : QColor(Qt::white));
  gotoKind_ = kind;
}

void PositionBar::Colour(QLineEdit* box, const QColor& colour) {
  QPalette colours = box->palette();
  colours.setColor(QPalette::Base, colour);
  box->setPalette(colours);
}

}  // namespace varlo
