/*
 * Keeps the working list of an editor dialog in order and records that it was edited. Construction
 * sorts the list, and both ways of adding go through Insert, which finds the place for one entry.
 * Duplicates are judged exactly for typed text but without regard to case for document paths.
 */
#include "collections/sorted_entry_list.h"

#include <algorithm>

#include "base/blank_trim.h"
#include "base/code_page_1252.h"

namespace varlo {
namespace {

bool SortsBefore(std::string_view a, std::string_view b) { return cp1252::CompareIgnoringCase(a, b) < 0; }

}  // namespace

SortedEntryList::SortedEntryList(std::vector<std::string> entries) : entries_(std::move(entries)) {
  std::stable_sort(entries_.begin(), entries_.end(), SortsBefore);
}

bool SortedEntryList::CanAdd(std::string_view typed) const {
  const std::string_view entry = TrimBlanks(typed);
  return !entry.empty() && std::find(entries_.begin(), entries_.end(), entry) == entries_.end();
}

// CanAdd is not called here: blank or already listed text goes in too unless the caller asks
// first.
std::size_t SortedEntryList::AddTyped(std::string_view typed) {
  changed_ = true;
  return Insert(std::string(TrimBlanks(typed)));
}

void SortedEntryList::ReplaceWithTyped(std::size_t index, std::string_view typed) {
  if (index >= entries_.size()) return;
  entries_[index] = TrimBlanks(typed);
  changed_ = true;
}

void SortedEntryList::AddDocuments(const std::vector<std::string>& paths) {
  changed_ = true;
  for (const std::string& path : paths) {
    // Comparing with the entries one by one does not depend on their order, which a replace may
    // have disturbed.
    const bool present = std::any_of(entries_.begin(), entries_.end(), [&](const std::string& entry) {
      return cp1252::CompareIgnoringCase(entry, path) == 0;
    });
    if (!present) Insert(path);
  }
}

std::optional<std::size_t> SortedEntryList::RemoveSelected(std::vector<std::size_t> selected) {
  std::sort(selected.begin(), selected.end());
  selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
  // The indices are sorted by now, so those past the end form the tail: with 3 entries, 0, 2, 5
  // becomes 0, 2.
  selected.erase(std::lower_bound(selected.begin(), selected.end(), entries_.size()), selected.end());
  changed_ = true;
  if (selected.empty()) return std::nullopt;
  // From the back, so that the indices still to remove keep their meaning.
  for (auto index = selected.rbegin(); index != selected.rend(); ++index) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(*index));
  }
  // Entries before the lowest removed index have not moved. Removing 1 and 2 of five entries
  // returns 1, where the former entry 3 now stands.
  const std::size_t first = selected.front();
  if (first < entries_.size()) return first;
  return std::nullopt;
}

std::size_t SortedEntryList::Insert(std::string entry) {
  const auto place = std::upper_bound(entries_.begin(), entries_.end(), entry, SortsBefore);
  const auto inserted = entries_.insert(place, std::move(entry));
  return static_cast<std::size_t>(inserted - entries_.begin());
}

}  // namespace varlo
