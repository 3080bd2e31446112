// The keys met by one word-list scan, numbered 0, 1, 2 … in the order they
// were first met, so that a word whose key is known costs one hash and,
// mostly, one probe into a small flat table.
//
// Ids never change and are never reused. Looking up or adding a key costs
// constant time on average; the table doubles when half full. A caller
// that knows its next keys can hash them first and ask for their slots
// (Prefetch), then for the keys there (PrefetchKey), so that their
// look-ups wait less.
//
// WordListKeyIndex owns the keys it is given; WordListViewIndex holds views
// of keys kept elsewhere (the raw words of a text, say), which must
// outlive it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "search/word_list_prefetch.h"

namespace varlo {

template <typename StoredKey>
class WordListKeyTable {
 public:
  WordListKeyTable() : slots_(kFirstSlots) {}

  [[nodiscard]] static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>()(key); }

  void Prefetch(std::size_t hash) const { PrefetchForRead(&slots_[hash & (slots_.size() - 1)]); }

  // Once its slot has come: the bytes of the key likely to be compared
  // with the one of `hash`, that of the first slot it may stand in.
  void PrefetchKey(std::size_t hash) const {
    const Slot& slot = slots_[hash & (slots_.size() - 1)];
    if (slot.id != kEmpty && slot.hash == hash) PrefetchForRead(keys_[slot.id].data());
  }

  // The id of `key`, whose Hash is `hash`, and whether it was added now.
  std::pair<uint32_t, bool> Insert(std::string_view key, std::size_t hash) {
    std::size_t i = hash & (slots_.size() - 1);
    for (;; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[i];
      if (slot.id == kEmpty) break;
      if (slot.hash == hash && keys_[slot.id] == key) return {slot.id, false};
    }
    const auto id = static_cast<uint32_t>(keys_.size());
    slots_[i] = Slot{hash, id};
    keys_.emplace_back(key);
    hashes_.push_back(hash);
    if (keys_.size() * 2 > slots_.size()) Grow();
    return {id, true};
  }

  [[nodiscard]] std::size_t size() const { return keys_.size(); }
  [[nodiscard]] std::string_view Key(uint32_t id) const { return keys_[id]; }
  [[nodiscard]] std::size_t HashOf(uint32_t id) const { return hashes_[id]; }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;
  static constexpr std::size_t kFirstSlots = 1024;  // a power of 2

  struct Slot {
    std::size_t hash = 0;
    uint32_t id = kEmpty;
  };

  void Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.id == kEmpty) continue;
      std::size_t i = slot.hash & (slots_.size() - 1);
      while (slots_[i].id != kEmpty) i = (i + 1) & (slots_.size() - 1);
      slots_[i] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::vector<StoredKey> keys_;      // by id
  std::vector<std::size_t> hashes_;  // by id
};

using WordListKeyIndex = WordListKeyTable<std::string>;
using WordListViewIndex = WordListKeyTable<std::string_view>;

}  // namespace varlo
