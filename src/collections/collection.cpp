/*
 * Takes one thesaurus or corpus through creating, opening, editing, saving and closing, with all
 * questions to the user put through CollectionPrompts. New and Open first go through Close, which
 * can refuse. RunEditor is where an edit is accepted and marks the collection changed; saving,
 * loading and closing clear that mark. Each of these steps ends in SetMenuLevel, which tells the
 * observers.
 */
#include "collections/collection.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "collections/collection_file.h"
#include "collections/collection_messages.h"

namespace varlo {
namespace {

// The views point at string literals, so they stay valid for the whole program.
struct KindTexts {
  std::string_view title;  // of the question on closing; never translated
  std::string_view closeQuestion;
  std::string_view filter;  // of the open and the save dialog
  std::string_view extension;
};

// Code page 1252 bytes; "\xE9" is é.
constexpr KindTexts kThesaurusTexts = {
    "Thesaurus",
    "Le thesaurus a chang\xE9. Voulez-vous l'enregistrer ?",
    "Thesaurus file (*.the)|*.the|Any file (*.*)|*.*",
    "the",
};

constexpr KindTexts kCorpusTexts = {
    "Corpus",
    "Le corpus a chang\xE9. Voulez-vous l'enregistrer ?",
    "Corpus file (*.cor)|*.cor|Any file (*.*)|*.*",
    "cor",
};

const KindTexts& TextsOf(CollectionKind kind) {
  return kind == CollectionKind::Thesaurus ? kThesaurusTexts : kCorpusTexts;
}

std::string WithDefaultExtension(std::string name, std::string_view extension) {
  // "mots" becomes "mots.the" for a thesaurus, while "mots.txt" keeps the extension the user
  // typed.
  if (std::filesystem::path(name).extension().empty()) {
    name += '.';
    name += extension;
  }
  return name;
}

}  // namespace

Collection::Collection(CollectionKind kind, const LanguageTables& language) : kind_(kind), language_(language) {}

void Collection::New(CollectionPrompts& prompts) {
  // The old collection is gone before the editor shows, so an editor left without accepting ends
  // with none open.
  if (!Close(prompts)) return;
  // Save stays off until the next accepted edit: a new collection is first
  // saved with Save as.
  if (RunEditor(prompts)) SetMenuLevel(CollectionMenuLevel::Open);
}

void Collection::Open(CollectionPrompts& prompts, std::string_view programFolder) {
  if (!Close(prompts)) return;
  const KindTexts& texts = TextsOf(kind_);
  const std::optional<std::string> chosen = prompts.ChooseFileToOpen(
      {std::string(texts.filter), std::string(texts.extension), std::string(programFolder), ""});
  // Close has already emptied the collection, so a cancelled choice, like a failed load, leaves
  // none open.
  if (!chosen) return;
  if (!Load(*chosen)) {
    prompts.ShowWarning(CannotReadFileText(language_, *chosen));
    return;
  }
  // The file is loaded by now: rejecting the edit leaves its entries open and unchanged.
  Edit(prompts);
}

bool Collection::Edit(CollectionPrompts& prompts) { return open_ && RunEditor(prompts); }

bool Collection::RunEditor(CollectionPrompts& prompts) {
  // The editor works on its own list; entries_ is replaced only when the outcome is accepted.
  EditorOutcome outcome = prompts.ShowEditor(kind_, SortedEntryList(entries_));
  // Ok on an untouched list counts as no edit, whereas Save is accepted even then and goes on to
  // the save dialog.
  const bool accepted =
      outcome.result == EditorResult::Save || (outcome.result == EditorResult::Ok && outcome.list.Changed());
  if (!accepted) return false;
  entries_ = outcome.list.Entries();
  open_ = true;
  // Set before Save is tried, so that a save that does not happen leaves the collection marked.
  changed_ = true;
  SetMenuLevel(CollectionMenuLevel::Changed);
  if (outcome.result == EditorResult::Save) {
    // A save cancelled or failed (and warned about) leaves the edit
    // accepted and unsaved.
    static_cast<void>(Save(prompts));
  }
  return true;
}

// Asks for a file even when the name is known; the known name is only what the dialog proposes.
bool Collection::Save(CollectionPrompts& prompts) { return SaveProposing(prompts, fileName_); }

bool Collection::SaveAs(CollectionPrompts& prompts) { return SaveProposing(prompts, ""); }

bool Collection::SaveProposing(CollectionPrompts& prompts, std::string proposed) {
  if (!open_) return false;
  const KindTexts& texts = TextsOf(kind_);
  const std::optional<std::string> chosen =
      prompts.ChooseFileToSave({std::string(texts.filter), std::string(texts.extension), "", std::move(proposed)});
  if (!chosen) return false;
  fileName_ = WithDefaultExtension(*chosen, texts.extension);
  if (!WriteCollectionFile(fileName_, entries_)) {
    prompts.ShowWarning(CannotWriteFileText(language_, fileName_));
    return false;
  }
  // Reached only after a successful write, so a failed one still brings the question on closing.
  changed_ = false;
  SetMenuLevel(CollectionMenuLevel::Open);
  return true;
}

// False means the collection is still open and the caller must give up its own plan. One without
// unsaved edits closes without a question.
bool Collection::Close(CollectionPrompts& prompts) {
  if (changed_) {
    const KindTexts& texts = TextsOf(kind_);
    switch (prompts.Ask(texts.title, language_.TranslateText(texts.closeQuestion))) {
      case PromptAnswer::Cancel: return false;
      case PromptAnswer::Yes:
        // A save cancelled or failed keeps the collection open, so the edits are not lost.
        if (!Save(prompts)) return false;
        break;
      case PromptAnswer::No: break;
    }
  }
  entries_.clear();
  fileName_.clear();
  open_ = false;
  changed_ = false;
  SetMenuLevel(CollectionMenuLevel::None);
  return true;
}

bool Collection::Load(std::string_view path) {
  std::optional<std::vector<std::string>> entries = ReadCollectionFile(std::string(path));
  // Nothing has been touched yet, so an unreadable file leaves the collection as it was.
  if (!entries) return false;
  entries_ = std::move(*entries);
  fileName_ = path;
  open_ = true;
  changed_ = false;
  SetMenuLevel(CollectionMenuLevel::Open);
  return true;
}

// Keeps a bare pointer and owns nothing: an observer must be removed before it is destroyed.
void Collection::AddObserver(CollectionObserver& observer) { observers_.push_back(&observer); }

void Collection::RemoveObserver(CollectionObserver& observer) {
  // Takes out every entry of that observer; one that was not added changes nothing.
  observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

void Collection::SetMenuLevel(CollectionMenuLevel level) {
  // Stored before anyone is told, and callers update the entries and marks before calling, so an
  // observer that reads the collection sees its new state. Observers are told even when the level
  // is the same as before.
  level_ = level;
  // An observer may remove itself or another while being told; one removed
  // is not told any more.
  const std::vector<CollectionObserver*> told = observers_;
  for (CollectionObserver* observer : told) {
    if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) {
      observer->MenuLevelSet(*this);
    }
  }
}

}  // namespace varlo
