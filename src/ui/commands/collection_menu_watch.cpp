/*
 * Keeps six menu items in step with a collection by observing it: each notification turns the
 * current level into a set of enabled flags, applies them and then runs the owner's callback.
 */
#include "ui/commands/collection_menu_watch.h"

#include <QAction>

#include "collections/collection_menu.h"
#include "ui/forms/main_menus.h"

namespace varlo {

// Filled by position, so the order here must be that of the fields in CollectionMenuItems.
CollectionMenuItems ThesaurusMenuItems(const MainMenus& m) {
  return {m.mnuTNew, m.mnuTOpen, m.mnuTEdit, m.mnuTSave, m.mnuTSaveAs, m.mnuTClose};
}

CollectionMenuItems CorpusMenuItems(const MainMenus& m) {
  return {m.mnuCNew, m.mnuCOpen, m.mnuCEdit, m.mnuCSave, m.mnuCSaveAs, m.mnuCClose};
}

CollectionMenuWatch::CollectionMenuWatch(Collection& collection, CollectionMenuItems items,
                                         std::function<void()> levelSet)
    : collection_(collection), items_(items), levelSet_(std::move(levelSet)) {
  collection_.AddObserver(*this);
  MenuLevelSet(collection_);
}

CollectionMenuWatch::~CollectionMenuWatch() { collection_.RemoveObserver(*this); }

void CollectionMenuWatch::MenuLevelSet(const Collection& collection) {
  const CollectionMenuState state = MenuStateFor(collection.MenuLevel());
  items_.newItem->setEnabled(state.newEnabled);
  items_.open->setEnabled(state.openEnabled);
  items_.edit->setEnabled(state.editEnabled);
  items_.save->setEnabled(state.saveEnabled);
  items_.saveAs->setEnabled(state.saveAsEnabled);
  items_.close->setEnabled(state.closeEnabled);
  // The callback is optional, and calling an empty std::function would throw.
  if (levelSet_) levelSet_();
}

}  // namespace varlo
