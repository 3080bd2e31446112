// The six commands of one collection menu of a main window, "&Nouveau" to
// "&Fermer", bound to the window's thesaurus or to the corpus every window
// shares. Each asks the user over its own window.
//
// The menu's enabling is not kept here: the collection tells every window
// its menu level, so a corpus opened in one window shows in all of them.
#pragma once

#include "collections/collection.h"
#include "ui/commands/collection_menu_watch.h"
#include "ui/platform/window_collection_prompts.h"

class QWidget;

namespace varlo {

struct Desktop;

class CollectionCommands {
 public:
  // The collection, the desktop and the window must outlive the commands;
  // the items stop calling them when the window goes.
  CollectionCommands(Desktop& desktop, Collection& collection, const CollectionMenuItems& items, QWidget& window);

 private:
  Desktop& desktop_;
  Collection& collection_;
  WindowCollectionPrompts prompts_;
};

}  // namespace varlo
