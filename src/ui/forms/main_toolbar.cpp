/*
 * Creates the toolbar's buttons from a table, in table order, and stores each one through the
 * member pointer of its row. Clicks are not connected here; the bar itself only turns a left press
 * that reaches it into backgroundPressed.
 */
#include "ui/forms/main_toolbar.h"

#include <QMouseEvent>
#include <QToolButton>
#include <initializer_list>

#include "ui/platform/icons.h"

namespace varlo {
namespace {

struct Button {
  QToolButton* MainToolbar::*button;  // null for a gap between groups
  const char* name = "";
  IconKind icon = IconKind::Open;
  const char* hint = "";  // UTF-8
  bool enabled = false;
};

}  // namespace

MainToolbar::MainToolbar(QWidget* parent) : QToolBar(parent) {
  using T = MainToolbar;
  setObjectName("pnlTop");
  setMovable(false);
  setFloatable(false);
  setIconSize(QSize(20, 20));
  // Otherwise a right click could bring up the main window's own menu, which lets the user hide
  // its toolbars.
  setContextMenuPolicy(Qt::PreventContextMenu);
  // Fields left out keep the defaults of Button: {nullptr} makes a gap, and a row without a final
  // true starts disabled.
  const std::initializer_list<Button> buttons = {
      {&T::btnOpen, "btnOpen", IconKind::Open, "Ouvrir un document", true},
      {&T::btnClose, "btnClose", IconKind::Close, "Fermer un document"},
      {nullptr},
      {&T::btnFind, "btnFind", IconKind::Find, "Recherche"},
      {&T::btnWord, "btnWord", IconKind::WordList, "Liste des mots"},
      {&T::btnSaveTarget, "btnSaveTarget", IconKind::SaveResult, "Enregistrer le résultat"},
      {nullptr},
      {&T::btnUp, "btnUp", IconKind::LineUp, "Ligne précédente"},
      {&T::btnDown, "btnDown", IconKind::LineDown, "Ligne suivante"},
      {nullptr},
      {&T::btnFirst, "btnFirst", IconKind::FirstTarget, "Première cible"},
      {&T::btnPrevious, "btnPrevious", IconKind::PreviousTarget, "Cible précédente"},
      {&T::btnNext, "btnNext", IconKind::NextTarget, "Cible suivante"},
      {&T::btnLast, "btnLast", IconKind::LastTarget, "Derniére cible"},
      {nullptr},
      {&T::btnOpenHere, "btnOpenHere", IconKind::OpenHere, "Ouvrir dans la fenêtre"},
      {&T::btnOpenElsewhere, "btnOpenElsewhere", IconKind::OpenElsewhere, "Ouvrir dans une autre fenêtre"},
      {nullptr},
      {&T::btnHelp, "btnHelp", IconKind::Help, "Aide", true},
  };
  for (const Button& b : buttons) {
    if (b.button == nullptr) {
      addSeparator();
      continue;
    }
    auto* button = new QToolButton(this);
    button->setObjectName(b.name);
    button->setIcon(MakeIcon(b.icon));
    button->setToolTip(QString::fromUtf8(b.hint));
    button->setAutoRaise(true);
    button->setEnabled(b.enabled);
    addWidget(button);
    // `this->*b.button` is the member the row names, so a button missing from the table would
    // leave its member null.
    this->*b.button = button;
  }
}

// An enabled button takes its own press, so a click on a command does not raise the signal. The
// base class runs first to keep its normal handling.
void MainToolbar::mousePressEvent(QMouseEvent* event) {
  QToolBar::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit backgroundPressed();
}

}  // namespace varlo
