#include "search/targets.h"

#include <algorithm>

namespace varlo {

cTarget& cTargetList::FindOrAdd(std::string_view label, std::string_view key, bool& created) {
  const std::size_t hash = TargetIndex::HashOf(label, key);
  if (cTarget* found = index_.Find(label, key, hash)) {
    created = false;
    return *found;
  }
  auto target = std::make_unique<cTarget>();
  target->label = label;
  target->key = key;
  target->starts = cStarts(occurrenceTables_);
  created = true;
  return Own(std::move(target), hash);
}

cTarget& cTargetList::Own(std::unique_ptr<cTarget> target, std::size_t hash) {
  cTarget& owned = *target;
  owned_.push_back(std::move(target));
  index_.Add(&owned, hash);
  unplaced_.push_back(&owned);
  return owned;
}

const cTarget* cTargetList::Find(std::string_view label, std::string_view key) const {
  return index_.Find(label, key, TargetIndex::HashOf(label, key));
}

const std::vector<cTarget*>& cTargetList::Shown() const {
  if (!unplaced_.empty()) {
    std::sort(unplaced_.begin(), unplaced_.end(), LabelKeyLess);
    const auto middle = static_cast<std::ptrdiff_t>(placed_.size());
    placed_.insert(placed_.end(), unplaced_.begin(), unplaced_.end());
    std::inplace_merge(placed_.begin(), placed_.begin() + middle, placed_.end(), LabelKeyLess);
    unplaced_.clear();
    shown_ = placed_;
  }
  return shown_;
}

void cTargetList::Absorb(cTargetList&& later) {
  TableCarry carry(*later.occurrenceTables_, *occurrenceTables_);
  for (std::unique_ptr<cTarget>& moved : later.owned_) {
    const std::size_t hash = TargetIndex::HashOf(moved->label, moved->key);
    if (cTarget* found = index_.Find(moved->label, moved->key, hash)) {
      found->starts.Append(moved->starts, carry);
      continue;
    }
    cStarts starts(occurrenceTables_);
    starts.Append(moved->starts, carry);
    moved->starts = std::move(starts);
    Own(std::move(moved), hash);
  }
  later.Clear();
}

void cTargetList::Erase(std::size_t i) {
  Shown();
  cTarget* target = shown_[i];
  shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(i));
  placed_.erase(std::lower_bound(placed_.begin(), placed_.end(), target, LabelKeyLess));
  index_.Remove(target, TargetIndex::HashOf(target->label, target->key));
  owned_.erase(std::find_if(owned_.begin(), owned_.end(),
                            [target](const std::unique_ptr<cTarget>& owned) { return owned.get() == target; }));
}

void cTargetList::Clear() {
  shown_.clear();
  placed_.clear();
  unplaced_.clear();
  index_.Clear();
  owned_.clear();
  occurrenceTables_ = std::make_shared<OccurrenceTables>();
}

void cTargetList::Sort(const std::function<bool(const cTarget&, const cTarget&)>& less) {
  Shown();
  std::stable_sort(shown_.begin(), shown_.end(), [&less](const cTarget* a, const cTarget* b) { return less(*a, *b); });
}

int64_t cTargetList::TotalOccurrences() const {
  int64_t total = 0;
  for (const auto& target : owned_) total += target->Count();
  return total;
}

}  // namespace varlo
