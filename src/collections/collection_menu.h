// The menu levels of a collection's commands and what each level enables,
// the same for the "&Thesaurus" menu (mnuTNew ... mnuTClose) and the
// "&Corpus" menu (mnuCNew ... mnuCClose).
//
// New and Open are always enabled. Edit, Save as and Close need an open
// collection; Save needs an accepted edit since the last save. A new
// collection whose first edit was accepted is changed but stands at level
// Open, so that it is first saved with Save as.
#pragma once

#include <array>
#include <cstddef>

namespace varlo {

enum class CollectionMenuLevel { None = 0, Open = 1, Changed = 2 };

struct CollectionMenuState {
  bool newEnabled = false;     // "&Nouveau"
  bool openEnabled = false;    // "&Ouvrir"
  bool editEnabled = false;    // "&Modifier"
  bool saveEnabled = false;    // "&Enregistrer"
  bool saveAsEnabled = false;  // "Enregistrer &sous"
  bool closeEnabled = false;   // "&Fermer"

  friend bool operator==(const CollectionMenuState&, const CollectionMenuState&) = default;
};

// Indexed by the level's value.
inline constexpr std::array<CollectionMenuState, 3> kCollectionMenuStates = {{
    {.newEnabled = true, .openEnabled = true},
    {.newEnabled = true, .openEnabled = true, .editEnabled = true, .saveAsEnabled = true, .closeEnabled = true},
    {.newEnabled = true,
     .openEnabled = true,
     .editEnabled = true,
     .saveEnabled = true,
     .saveAsEnabled = true,
     .closeEnabled = true},
}};

[[nodiscard]] constexpr CollectionMenuState MenuStateFor(CollectionMenuLevel level) {
  return kCollectionMenuStates[static_cast<std::size_t>(level)];
}

// A window's search and word-list commands (btnFind, btnWord, mnuFind,
// mnuWord) are enabled when it has a document open or a corpus is open.
[[nodiscard]] constexpr bool SearchCommandsEnabled(bool windowHasDocument, bool corpusOpen) {
  return windowHasDocument || corpusOpen;
}

}  // namespace varlo
