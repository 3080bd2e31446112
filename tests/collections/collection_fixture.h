// A thesaurus or a corpus under test, for each kind in turn: its language
// tables, the scripted prompts that answer it, a recorder of its menu
// levels and a folder for its files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/language_tables.h"
#include "collections/collection.h"
#include "collections/scripted_prompts.h"
#include "support/file_bytes.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace varlo::test {

// What differs between the two kinds, as the user sees it.
struct KindCase {
  CollectionKind kind;
  std::string title;
  std::string question;
  std::string filter;
  std::string extension;
};

inline const std::vector<KindCase>& Kinds() {
  static const std::vector<KindCase> kinds = {
      {CollectionKind::Thesaurus, "Thesaurus", "Le thesaurus a chang\xE9. Voulez-vous l'enregistrer ?",
       "Thesaurus file (*.the)|*.the|Any file (*.*)|*.*", "the"},
      {CollectionKind::Corpus, "Corpus", "Le corpus a chang\xE9. Voulez-vous l'enregistrer ?",
       "Corpus file (*.cor)|*.cor|Any file (*.*)|*.*", "cor"},
  };
  return kinds;
}

class LevelRecorder final : public CollectionObserver {
 public:
  void MenuLevelSet(const Collection& collection) override { levels.push_back(collection.MenuLevel()); }
  std::vector<CollectionMenuLevel> levels;
};

struct CollectionFixture {
  CollectionFixture(const KindCase& kindCase, const std::filesystem::path& root)
      : kind(kindCase), collection(kindCase.kind, language), folder(root / kindCase.extension) {
    std::filesystem::create_directories(folder);
    collection.AddObserver(recorder);
  }
  ~CollectionFixture() { collection.RemoveObserver(recorder); }

  [[nodiscard]] std::string File(const std::string& name) const { return (folder / name).string(); }
  // `base` with the kind's extension.
  [[nodiscard]] std::string Named(const std::string& base) const { return base + "." + kind.extension; }

  // A file of `entries` loaded as a freshly opened collection.
  void LoadFile(const std::string& name, const std::string& bytes) {
    WriteFileBytes(folder / name, bytes);
    ASSERT_TRUE(collection.Load(File(name)));
    recorder.levels.clear();
  }

  // Loaded from `name` and then changed by an accepted edit that adds
  // `added`.
  void LoadAndChange(const std::string& name, const std::string& bytes, const std::string& added) {
    LoadFile(name, bytes);
    prompts.editors.push_back(AddAndEnd({added}));
    ASSERT_TRUE(collection.Edit(prompts));
    ASSERT_TRUE(collection.IsChanged());
    prompts.editorKinds.clear();
    prompts.editorLists.clear();
    recorder.levels.clear();
  }

  const KindCase& kind;
  LanguageTables language;
  Collection collection;
  ScriptedPrompts prompts;
  LevelRecorder recorder;
  std::filesystem::path folder;
};

// Runs `body` once for the thesaurus and once for the corpus, each with a
// fresh bench.
inline void ForEachKind(const std::function<void(CollectionFixture&)>& body) {
  TempFolder root;
  for (const KindCase& kind : Kinds()) {
    SCOPED_TRACE(kind.title);
    CollectionFixture bench(kind, root.Path());
    body(bench);
  }
}

}  // namespace varlo::test
