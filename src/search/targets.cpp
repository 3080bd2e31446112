#include "search/targets.h"

#include <algorithm>

namespace varlo {

cTarget& cTargetList::FindOrAdd(std::string_view label, std::string_view key, bool& created) {
  if (const auto found = lookup_.find(LabelKey{label, key}); found != lookup_.end()) {
    created = false;
    return *found->second;
  }
  auto target = std::make_unique<cTarget>();
  target->label = label;
  target->key = key;
  target->starts = cStarts(occurrenceTables_);
  cTarget& added = *target;
  byLabelKey_.insert(std::move(target));
  lookup_.emplace(LabelKey{added.label, added.key}, &added);
  shown_.push_back(&added);
  unplaced_ = true;
  created = true;
  return added;
}

const cTarget* cTargetList::Find(std::string_view label, std::string_view key) const {
  const auto found = lookup_.find(LabelKey{label, key});
  return found == lookup_.end() ? nullptr : found->second;
}

const std::vector<cTarget*>& cTargetList::Shown() const {
  if (unplaced_) {
    // One pass over the owners lays out every target, however many are new.
    shown_.clear();
    for (const auto& target : byLabelKey_) shown_.push_back(target.get());
    unplaced_ = false;
  }
  return shown_;
}

void cTargetList::Absorb(cTargetList&& later) {
  while (!later.byLabelKey_.empty()) {
    auto node = later.byLabelKey_.extract(later.byLabelKey_.begin());
    cTarget& moved = *node.value();
    if (const auto found = lookup_.find(LabelKey{moved.label, moved.key}); found != lookup_.end()) {
      cStarts& starts = found->second->starts;
      starts.reserve(starts.size() + moved.starts.size());
      for (const cStart& occurrence : moved.starts) starts.push_back(occurrence);
      continue;
    }
    // A moved target keeps the occurrence tables it was made with.
    byLabelKey_.insert(std::move(node));
    lookup_.emplace(LabelKey{moved.label, moved.key}, &moved);
    shown_.push_back(&moved);
    unplaced_ = true;
  }
  later.Clear();
}

void cTargetList::Erase(std::size_t i) {
  Shown();
  const cTarget* target = shown_[i];
  shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(i));
  lookup_.erase(LabelKey{target->label, target->key});
  byLabelKey_.erase(byLabelKey_.find(LabelKey{target->label, target->key}));
}

void cTargetList::Clear() {
  shown_.clear();
  lookup_.clear();
  byLabelKey_.clear();
  occurrenceTables_ = std::make_shared<OccurrenceTables>();
  unplaced_ = false;
}

void cTargetList::Sort(const std::function<bool(const cTarget&, const cTarget&)>& less) {
  Shown();
  std::stable_sort(shown_.begin(), shown_.end(), [&less](const cTarget* a, const cTarget* b) { return less(*a, *b); });
}

int64_t cTargetList::TotalOccurrences() const {
  int64_t total = 0;
  for (const auto& target : byLabelKey_) total += target->Count();
  return total;
}

}  // namespace varlo
