// A thesaurus (one for each main window) or the corpus (one for the whole
// program): its entries, its file, whether it is open and changed, its menu
// level, and the commands New, Open, Edit, Save, Save as and Close.
//
// Between commands a collection that is not open has no entries, no file
// name, is not changed and stands at menu level None. An open one stands at
// level Open when its entries equal its file, or just after New; at level
// Changed once an edit was accepted and not saved since. The file name is
// empty for a new collection never saved.
//
// The user is reached only through the CollectionPrompts handed to each
// command, so that each main window asks over its own frame. A file that
// cannot be read or written is told by a warning naming it; a failed save
// leaves the file that stood there as it was.
//
// Every setting of the menu level, even to the level it had, is told to the
// observers: the corpus is shared by all main windows, and each one's
// corpus commands and search and word-list commands follow it. A window
// created after the level was set reads MenuLevel() or waits for the next
// setting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/language_tables.h"
#include "collections/collection_menu.h"
#include "collections/collection_prompts.h"

namespace varlo {

class Collection;

class CollectionObserver {
 public:
  virtual ~CollectionObserver() = default;
  virtual void MenuLevelSet(const Collection& collection) = 0;
};

class Collection {
 public:
  // `language` translates the questions and warnings; it must outlive the
  // collection.
  Collection(CollectionKind kind, const LanguageTables& language);
  Collection(const Collection&) = delete;
  Collection& operator=(const Collection&) = delete;

  [[nodiscard]] CollectionKind Kind() const { return kind_; }
  [[nodiscard]] bool IsOpen() const { return open_; }
  [[nodiscard]] bool IsChanged() const { return changed_; }
  [[nodiscard]] const std::string& FileName() const { return fileName_; }
  // In the collection's order: the thesaurus's expressions, the corpus's
  // document paths.
  [[nodiscard]] const std::vector<std::string>& Entries() const { return entries_; }
  [[nodiscard]] CollectionMenuLevel MenuLevel() const { return level_; }

  // Close; then the editor over an empty list. An accepted edit opens the
  // collection, changed but at level Open.
  void New(CollectionPrompts& prompts);
  // Close; then the open dialog in `programFolder`. The chosen file is read
  // and the editor follows at once. A file that cannot be read is warned
  // about and leaves nothing open.
  void Open(CollectionPrompts& prompts, std::string_view programFolder);
  // The editor over the entries of an open collection. Save and a changed
  // OK are accepted: the entries become the dialog's list and the
  // collection is changed; Save then runs Save. Returns whether the edit
  // was accepted; false at once when nothing is open.
  bool Edit(CollectionPrompts& prompts);
  // The save dialog, proposing the file name (Save) or nothing (SaveAs); a
  // name chosen without extension gets the collection's. Success makes the
  // collection unchanged at level Open. False when nothing is open, when
  // the dialog is cancelled, or when the file cannot be written (warned
  // about; the chosen name is kept and the collection stays as it was).
  [[nodiscard]] bool Save(CollectionPrompts& prompts);
  [[nodiscard]] bool SaveAs(CollectionPrompts& prompts);
  // A changed collection is offered for saving first (Yes / No / Cancel).
  // False, with nothing changed, on Cancel or when the save asked for does
  // not succeed; otherwise the collection is emptied and closed.
  [[nodiscard]] bool Close(CollectionPrompts& prompts);

  // Reads `path` as a freshly opened collection, without dialog or
  // question: whatever was open is replaced. False, with nothing changed,
  // when the file cannot be read.
  [[nodiscard]] bool Load(std::string_view path);

  // An observer stays registered until removed; remove it before it dies.
  void AddObserver(CollectionObserver& observer);
  void RemoveObserver(CollectionObserver& observer);

 private:
  bool RunEditor(CollectionPrompts& prompts);
  [[nodiscard]] bool SaveProposing(CollectionPrompts& prompts, std::string proposed);
  void SetMenuLevel(CollectionMenuLevel level);

  CollectionKind kind_;
  const LanguageTables& language_;
  std::vector<std::string> entries_;
  std::string fileName_;
  bool open_ = false;
  bool changed_ = false;
  CollectionMenuLevel level_ = CollectionMenuLevel::None;
  std::vector<CollectionObserver*> observers_;
};

}  // namespace varlo
