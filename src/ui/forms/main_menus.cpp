/*
 * Builds the menus from tables: a row pairs a pointer to a MainMenus member with the name,
 * caption, shortcut and starting state of one action, and BuildMenu turns a table into a QMenu. It
 * stores each action and the menu itself through those member pointers, so the struct fills up as
 * the menus are made. Six menus go into the window's bar, while the two pop-ups are only parented
 * to the window. No action is connected to a command here.
 */
#include "ui/forms/main_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <initializer_list>

namespace varlo {
namespace {

// One row of a menu table. Trailing fields may be left out and keep their defaults, so a row that
// stops at its caption has no shortcut and starts disabled.
struct Item {
  QAction* MainMenus::*action;  // null for a separator
  const char* name = "";
  const char* caption = "";  // UTF-8
  // An empty sequence means no shortcut; a row that has none but must reach `enabled` writes {}
  // here.
  QKeySequence shortcut = {};
  bool enabled = false;
};

// BuildMenu knows it by its null action alone and reads no other field of it.
const Item kSeparator{nullptr};

// Makes one menu, fills it in list order and records it in `menus`. `root` says which field
// receives the menu: with &M::mnuFile, `menus.*root` is menus.mnuFile.
QMenu* BuildMenu(QWidget& owner, MainMenus& menus, QMenu* MainMenus::*root, const char* name, const char* caption,
                 std::initializer_list<Item> items) {
  // The owner deletes the menu. A menu bar does not take ownership of a QMenu added to it, so the
  // menus of the bar need this parent as much as the pop-ups do.
  auto* menu = new QMenu(QString::fromUtf8(caption), &owner);
  menu->setObjectName(name);
  for (const Item& item : items) {
    // This must come before the action is stored, since applying a null member pointer is
    // undefined.
    if (item.action == nullptr) {
      menu->addSeparator();
      continue;
    }
    // The menu becomes the action's parent, so the pointers kept in MainMenus own nothing and last
    // as long as the menu.
    QAction* action = menu->addAction(QString::fromUtf8(item.caption));
    action->setObjectName(item.name);
    action->setShortcut(item.shortcut);
    action->setEnabled(item.enabled);
    // The dot binds tighter than `.*`, so this reads as menus.*(item.action).
    menus.*item.action = action;
  }
  menus.*root = menu;
  return menu;
}

}  // namespace

MainMenus BuildMainMenus(QMainWindow& window) {
  using M = MainMenus;
  MainMenus m;
  // QMainWindow creates its menu bar on the first call, so the window need not have one yet.
  QMenuBar* bar = window.menuBar();
  bar->setObjectName("mnuMain");
  bar->addMenu(BuildMenu(window, m, &M::mnuFile, "mnuFile", "&Fichier",
                         {{&M::mnuOpen, "mnuOpen", "&Ouvrir", Qt::CTRL | Qt::Key_O, true},
                          {&M::mnuClose, "mnuClose", "&Fermer", {}, true},
                          {&M::mnuInfo, "mnuInfo", "&Informations", Qt::CTRL | Qt::Key_I},
                          kSeparator,
                          {&M::mnuExit, "mnuExit", "&Quitter", {}, true}}));
  // All rows start disabled. Delete is a bare key without a modifier, and its shortcut does not
  // fire while the action is disabled.
  bar->addMenu(BuildMenu(window, m, &M::mnuEdit, "mnuEdit", "&Edition",
                         {{&M::mnuCut, "mnuCut", "Cou&per", Qt::CTRL | Qt::Key_X},
                          {&M::mnuCopy, "mnuCopy", "&Copier", Qt::CTRL | Qt::Key_C},
                          {&M::mnuDelete, "mnuDelete", "Supprimer", Qt::Key_Delete},
                          {&M::mnuSelectAll, "mnuSelectAll", "Sélectionner &tout", Qt::CTRL | Qt::Key_A},
                          kSeparator,
                          {&M::mnuFind, "mnuFind", "&Rechercher", Qt::CTRL | Qt::Key_F},
                          {&M::mnuWord, "mnuWord", "Liste de &mots", Qt::CTRL | Qt::Key_W},
                          kSeparator,
                          {&M::mnuGoTo, "mnuGoTo", "&Aller à la marque", Qt::CTRL | Qt::Key_M}}));
  // All rows start disabled here too. F3 to F8 follow the order of the rows, from mnuUp to
  // mnuLast.
  bar->addMenu(BuildMenu(window, m, &M::mnuTargets, "mnuTargets", "Ci&bles",
                         {{&M::mnuSortText, "mnuSortText", "Trier par &texte"},
                          {&M::mnuSortCount, "mnuSortCount", "Trier par nom&bre"},
                          {&M::mnuSortDocText, "mnuSortDocText", "Trier par doc + texte"},
                          {&M::mnuSortDocCount, "mnuSortDocCount", "Trier par doc + nombre"},
                          kSeparator,
                          {&M::mnuUp, "mnuUp", "&Monter", Qt::Key_F3},
                          {&M::mnuDown, "mnuDown", "&Descendre", Qt::Key_F4},
                          kSeparator,
                          {&M::mnuFirst, "mnuFirst", "&Début", Qt::Key_F5},
                          {&M::mnuPrevious, "mnuPrevious", "&Précédente", Qt::Key_F6},
                          {&M::mnuNext, "mnuNext", "&Suivante", Qt::Key_F7},
                          {&M::mnuLast, "mnuLast", "&Fin", Qt::Key_F8},
                          kSeparator,
                          {&M::mnuSaveTarget, "mnuSaveTarget", "&Enregister"},
                          {&M::mnuExport, "mnuExport", "E&xporter…"},
                          kSeparator,
                          {&M::mnuPlot, "mnuPlot", "&Dispersion"}}));
  bar->addMenu(BuildMenu(window, m, &M::mnuThesaurus, "mnuThesaurus", "&Thesaurus",
                         {{&M::mnuTNew, "mnuTNew", "&Nouveau", {}, true},
                          {&M::mnuTOpen, "mnuTOpen", "&Ouvrir", {}, true},
                          {&M::mnuTEdit, "mnuTEdit", "&Modifier"},
                          kSeparator,
                          {&M::mnuTSave, "mnuTSave", "&Enregistrer"},
                          {&M::mnuTSaveAs, "mnuTSaveAs", "Enregistrer &sous"},
                          kSeparator,
                          {&M::mnuTClose, "mnuTClose", "&Fermer"}}));
  // The captions repeat those of mnuThesaurus row for row; the object names differ, and they are
  // what lets a lookup by name tell the two menus apart.
  bar->addMenu(BuildMenu(window, m, &M::mnuCorpus, "mnuCorpus", "&Corpus",
                         {{&M::mnuCNew, "mnuCNew", "&Nouveau", {}, true},
                          {&M::mnuCOpen, "mnuCOpen", "&Ouvrir", {}, true},
                          {&M::mnuCEdit, "mnuCEdit", "&Modifier"},
                          kSeparator,
                          {&M::mnuCSave, "mnuCSave", "&Enregistrer"},
                          {&M::mnuCSaveAs, "mnuCSaveAs", "Enregistrer &sous"},
                          kSeparator,
                          {&M::mnuCClose, "mnuCClose", "&Fermer"}}));
  bar->addMenu(BuildMenu(window, m, &M::mnuOptions, "mnuOptions", "&Options",
                         {{&M::mnuLanguage, "mnuLanguage", "&Langue", {}, true},
                          {&M::mnuRules, "mnuRules", "&Règles", {}, true},
                          kSeparator,
                          {&M::mnuHelp, "mnuHelp", "&Aide", {}, true},
                          {&M::mnuAbout, "mnuAbout", "A &propos", {}, true}}));

  // The returned pointer is dropped because this menu has no place in the bar; it is reached later
  // through popGrid. Rows that repeat an item of the main menu leave the shortcut out, so Ctrl+C
  // stays with mnuCopy alone.
  BuildMenu(window, m, &M::popGrid, "popGrid", "",
            {{&M::mnuGridCut, "mnuGridCut", "Cou&per"},
             {&M::mnuGridCopy, "mnuGridCopy", "&Copier"},
             {&M::mnuGridDelete, "mnuGridDelete", "Supprimer"},
             {&M::mnuGridSelectAll, "mnuGridSelectAll", "Sélectionner &tout"},
             kSeparator,
             {&M::mnuGridSortText, "mnuGridSortText", "Trier par &texte"},
             {&M::mnuGridSortCount, "mnuGridSortCount", "Trier par nom&bre"},
             {&M::mnuGridSortDocText, "mnuGridSortDocText", "Trier par doc + texte"},
             {&M::mnuGridSortDocCount, "mnuGridSortDocCount", "Trier par doc + nombre"},
             kSeparator,
             {&M::mnuGridOpenHere, "mnuGridOpenHere", "Ouvrir dans la fenêtre"},
             {&M::mnuGridOpenElsewhere, "mnuGridOpenElsewhere", "Ouvrir dans une autre fenêtre"},
             kSeparator,
             {&M::mnuGridExport, "mnuGridExport", "E&xporter…"},
             {&M::mnuGridPlot, "mnuGridPlot", "Dispersion"}});
  // mnuTextTarget is the only row of the two pop-ups that starts enabled.
  BuildMenu(window, m, &M::popText, "popText", "",
            {{&M::mnuTextCopy, "mnuTextCopy", "&Copier"}, {&M::mnuTextTarget, "mnuTextTarget", "Ci&ble", {}, true}});
  // The struct holds only pointers, so a copy of it refers to the same menus and actions.
  return m;
}

}  // namespace varlo
