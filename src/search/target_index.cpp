/*
 * Keeps pointers to targets in a flat table, probed slot by slot from `hash & Mask()` until an
 * empty slot. Callers compute the hash once with HashOf and pass that same value to Find, Add and
 * Remove for a target.
 */
#include "search/target_index.h"

#include <functional>

#include "search/targets.h"

namespace varlo {

std::size_t TargetIndex::HashOf(std::string_view label, std::string_view key) {
  return std::hash<std::string_view>()(label) * 31 ^ std::hash<std::string_view>()(key);
}

cTarget* TargetIndex::Find(std::string_view label, std::string_view key, std::size_t hash) const {
  if (slots_.empty()) return nullptr;
  for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
    const Slot& slot = slots_[i];
    if (slot.target == nullptr) return nullptr;
    if (slot.hash == hash && slot.target->key == key && slot.target->label == label) return slot.target;
  }
}

void TargetIndex::Add(cTarget* target, std::size_t hash) {
  // With 16 slots the ninth target makes the table grow, as 2 * 9 is over 16. The empty slots this
  // leaves are what end the probing in Find.
  if (2 * (used_ + 1) > slots_.size()) Grow();
  std::size_t i = hash & Mask();
  while (slots_[i].target != nullptr) i = (i + 1) & Mask();
  slots_[i] = {hash, target};
  ++used_;
}

void TargetIndex::Remove(const cTarget* target, std::size_t hash) {
  std::size_t hole = hash & Mask();
  while (slots_[hole].target != target) hole = (hole + 1) & Mask();
  // The slots after the hole, up to the next empty one, move back into it
  // when their own place is not between the hole and them.
  for (std::size_t j = (hole + 1) & Mask(); slots_[j].target != nullptr; j = (j + 1) & Mask()) {
    const std::size_t home = slots_[j].hash & Mask();
    // Places wrap round the end: with 16 slots, hole 14 and j 1, a home of 15 lies between and the
    // slot stays, while one with home 14 moves into the hole.
    const bool between = hole <= j ? hole < home && home <= j : hole < home || home <= j;
    if (between) continue;
    slots_[hole] = slots_[j];
    hole = j;
  }
  slots_[hole] = {};
  --used_;
}

void TargetIndex::Clear() {
  slots_.clear();
  used_ = 0;
}

void TargetIndex::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 16 : 2 * old.size(), Slot{});
  used_ = 0;
  for (const Slot& slot : old) {
    if (slot.target != nullptr) Add(slot.target, slot.hash);
  }
}

}  // namespace varlo
