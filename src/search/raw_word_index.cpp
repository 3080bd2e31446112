/*
 * Finds a word's slot by stepping on from its hash, wrapping at the table's end.
 */
#include "search/raw_word_index.h"

#include <functional>

namespace varlo {

std::size_t RawWordIndex::SlotOf(std::string_view word, std::size_t hash) const {
  std::size_t i = hash & Mask();
  // A slot without a target is empty: every word indexed gets one.
  while (slots_[i].target != nullptr && (slots_[i].hash != hash || slots_[i].word != word)) i = (i + 1) & Mask();
  return i;
}

cTarget*& RawWordIndex::operator[](std::string_view word) {
  const std::size_t hash = std::hash<std::string_view>()(word);
  // Growing before the look-up leaves an empty slot to stop the probing; 64 slots take 32 words.
  if (2 * (used_ + 1) > slots_.size()) Grow();
  Slot& slot = slots_[SlotOf(word, hash)];
  if (slot.target == nullptr) {
    slot.hash = hash;
    slot.word = word;
    ++used_;
  }
  // The caller must set a null target before the next look-up, which may also move the slots.
  return slot.target;
}

void RawWordIndex::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 64 : 2 * old.size(), Slot{});
  for (const Slot& slot : old) {
    if (slot.target != nullptr) slots_[SlotOf(slot.word, slot.hash)] = slot;
  }
}

}  // namespace varlo
