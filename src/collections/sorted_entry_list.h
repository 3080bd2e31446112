// The list an editor dialog works on: a thesaurus's expressions or a
// corpus's document paths, with the dialog's own changed mark.
//
// Entries are kept in ascending order, letters compared without regard to
// case (cp1252::CompareIgnoringCase); entries that compare equal keep the
// order in which they came, a newcomer going after them. Only filling and
// adding place an entry in order: a replaced entry stays where it was, so
// the list may leave its order after a replace, as the dialog's list box
// does.
//
// The changed mark is clear after construction and set by every edit (and
// by MarkChanged, for an add whose file dialog was cancelled).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varlo {

class SortedEntryList {
 public:
  explicit SortedEntryList(std::vector<std::string> entries = {});

  [[nodiscard]] const std::vector<std::string>& Entries() const { return entries_; }
  [[nodiscard]] bool Changed() const { return changed_; }
  void MarkChanged() { changed_ = true; }

  // Thesaurus: the text of the edit box can be added when, once trimmed
  // (bytes 0 to 32 removed at both ends), it is not empty and no entry is
  // exactly equal to it (case and accents count).
  [[nodiscard]] bool CanAdd(std::string_view typed) const;
  // Adds the trimmed text at its sorted place and returns where it went.
  std::size_t AddTyped(std::string_view typed);
  // The entry at `index` becomes the trimmed text, at the same place.
  // An index past the end changes nothing.
  void ReplaceWithTyped(std::size_t index, std::string_view typed);

  // Corpus: adds each path at its sorted place unless an entry equal to it
  // ignoring case is there already (one added just before included). The
  // changed mark is set even when `paths` is empty.
  void AddDocuments(const std::vector<std::string>& paths);

  // Removes the entries at `selected` (any order; indices past the end and
  // repeats are ignored). Returns the index of the entry that now stands
  // where the first removed one stood, or nothing when the removed entries
  // were the last ones or none was removed.
  std::optional<std::size_t> RemoveSelected(std::vector<std::size_t> selected);

 private:
  std::size_t Insert(std::string entry);

  std::vector<std::string> entries_;
  bool changed_ = false;
};

}  // namespace varlo
