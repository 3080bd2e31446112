// A main window's "&Thesaurus" or "&Corpus" menu kept at the menu level of
// its collection: the window's own thesaurus, or the corpus that every
// main window shares.
//
// The watch registers itself with the collection for as long as it lives,
// so every setting of the level, in whatever window it happened, reaches
// the items at once. A window made while a corpus is already open shows
// that corpus's level from the start rather than waiting for the next
// setting, so that its Edit, Save as and Close items are never wrongly off.
#pragma once

#include <functional>

#include "collections/collection.h"

class QAction;

namespace varlo {

struct MainMenus;

// The six items of a collection's menu, from "&Nouveau" to "&Fermer".
struct CollectionMenuItems {
  QAction* newItem = nullptr;
  QAction* open = nullptr;
  QAction* edit = nullptr;
  QAction* save = nullptr;
  QAction* saveAs = nullptr;
  QAction* close = nullptr;
};

[[nodiscard]] CollectionMenuItems ThesaurusMenuItems(const MainMenus& menus);
[[nodiscard]] CollectionMenuItems CorpusMenuItems(const MainMenus& menus);

class CollectionMenuWatch final : public CollectionObserver {
 public:
  // `levelSet` runs after the items have followed each setting (and once
  // now). The collection must outlive the watch.
  CollectionMenuWatch(Collection& collection, CollectionMenuItems items, std::function<void()> levelSet = {});
  ~CollectionMenuWatch() override;
  CollectionMenuWatch(const CollectionMenuWatch&) = delete;
  CollectionMenuWatch& operator=(const CollectionMenuWatch&) = delete;

  void MenuLevelSet(const Collection& collection) override;

 private:
  Collection& collection_;
  CollectionMenuItems items_;
  std::function<void()> levelSet_;
};

}  // namespace varlo
