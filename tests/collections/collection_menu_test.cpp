/*
 * Checks the two functions that decide which menu items are enabled: one maps the menu level of a
 * collection to its items, the other enables the search commands when a document or a corpus is
 * open.
 */
#include "collections/collection_menu.h"

#include <gtest/gtest.h>

namespace varlo {
namespace {

TEST(CollectionMenu, EachLevelEnablesItsItems) {
  struct Row {
    CollectionMenuLevel level;
    bool edit, save, saveAs, close;
  };
  // Save is enabled at level Changed alone, while the other three need something open. New and
  // Open are not in the table because they are enabled at each level.
  const Row rows[] = {
      {CollectionMenuLevel::None, false, false, false, false},
      {CollectionMenuLevel::Open, true, false, true, true},
      {CollectionMenuLevel::Changed, true, true, true, true},
  };
  for (const Row& row : rows) {
    const CollectionMenuState state = MenuStateFor(row.level);
    SCOPED_TRACE(static_cast<int>(row.level));
    EXPECT_TRUE(state.newEnabled);
    EXPECT_TRUE(state.openEnabled);
    EXPECT_EQ(state.editEnabled, row.edit);
    EXPECT_EQ(state.saveEnabled, row.save);
    EXPECT_EQ(state.saveAsEnabled, row.saveAs);
    EXPECT_EQ(state.closeEnabled, row.close);
  }
}

TEST(CollectionMenu, SearchCommandsNeedADocumentOrACorpus) {
  EXPECT_FALSE(SearchCommandsEnabled(false, false));
  EXPECT_TRUE(SearchCommandsEnabled(true, false));
  EXPECT_TRUE(SearchCommandsEnabled(false, true));
  EXPECT_TRUE(SearchCommandsEnabled(true, true));
}

}  // namespace
}  // namespace varlo
