// The keys met by one word-list scan, or the raw words of one stretch,
// numbered 0, 1, 2 … in the order they were first met, so that a word
// whose key is known costs one hash and, mostly, one probe into a small
// flat table.
//
// Ids never change and are never reused. Looking up or adding a key costs
// constant time on average; the table doubles when half full. The keys are
// copied end to end into one buffer of the index, and a slot holds the
// first bytes of its key, so that comparing a word with the key of its
// slot mostly reads the slot alone: neither the far place in the text
// where that key was first met, nor the buffer. A caller that knows its
// next keys can hash them first and ask for their slots (Prefetch), then
// for the rest of a long key there (PrefetchKey), so that their look-ups
// wait less. A view that Key returns lasts until the next key is added.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "search/word_list_prefetch.h"

namespace varlo {

class WordListKeyIndex {
 public:
  WordListKeyIndex() : slots_(kFirstSlots), offsets_{0} {}

  // Keys are mostly short words: their bytes are read 8 at a time, the
  // last 8 (or 4, or single bytes) counted from the end so that no byte
  // past the key is read, and each read is folded in by a multiply.
  [[nodiscard]] static std::size_t Hash(std::string_view key) {
    const char* p = key.data();
    const std::size_t n = key.size();
    uint64_t h = Fold(kSeed, n);
    if (n >= 8) {
      for (std::size_t i = 0; i + 8 < n; i += 8) h = Fold(h, Load<uint64_t>(p + i));
      h = Fold(h, Load<uint64_t>(p + n - 8));
    } else if (n >= 4) {
      h = Fold(h, uint64_t{Load<uint32_t>(p)} << 32 | Load<uint32_t>(p + n - 4));
    } else if (n > 0) {
      h = Fold(h, uint64_t{Byte(p[0])} << 16 | uint64_t{Byte(p[n / 2])} << 8 | Byte(p[n - 1]));
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    return static_cast<std::size_t>(h ^ (h >> 33));
  }

  void Prefetch(std::size_t hash) const { PrefetchForRead(&slots_[hash & (slots_.size() - 1)]); }

  // Once its slot has come: the bytes past the head of the key likely to
  // be compared with the one of `hash`, that of the first slot it may
  // stand in.
  void PrefetchKey(std::size_t hash) const {
    const Slot& slot = slots_[hash & (slots_.size() - 1)];
    if (slot.id != kEmpty && slot.tag == TagOf(hash) && slot.length > kHead) {
      PrefetchForRead(bytes_.data() + offsets_[slot.id] + kHead);
    }
  }

  // The id of `key`, whose Hash is `hash`, and whether it was added now.
  std::pair<uint32_t, bool> Insert(std::string_view key, std::size_t hash) {
    std::size_t i = hash & (slots_.size() - 1);
    for (;; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[i];
      if (slot.id == kEmpty) break;
      if (slot.tag == TagOf(hash) && Holds(slot, key)) return {slot.id, false};
    }
    const auto id = static_cast<uint32_t>(hashes_.size());
    Slot& slot = slots_[i];
    slot.tag = TagOf(hash);
    slot.id = id;
    slot.length = static_cast<uint8_t>(std::min(key.size(), kHead + 1));
    std::memcpy(slot.head, key.data(), std::min(key.size(), kHead));
    bytes_.append(key);
    offsets_.push_back(bytes_.size());
    hashes_.push_back(hash);
    if (hashes_.size() * 2 > slots_.size()) Grow();
    return {id, true};
  }

  [[nodiscard]] std::size_t size() const { return hashes_.size(); }
  [[nodiscard]] std::string_view Key(uint32_t id) const {
    return std::string_view(bytes_).substr(offsets_[id], offsets_[id + 1] - offsets_[id]);
  }
  [[nodiscard]] std::size_t HashOf(uint32_t id) const { return hashes_[id]; }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;
  static constexpr uint64_t kSeed = 0x243F6A8885A308D3ULL;

  template <typename Word>
  [[nodiscard]] static Word Load(const char* p) {
    Word word;
    std::memcpy(&word, p, sizeof word);
    return word;
  }
  [[nodiscard]] static uint64_t Byte(char c) { return static_cast<unsigned char>(c); }
  [[nodiscard]] static uint64_t Fold(uint64_t h, uint64_t bytes) {
    h = (h ^ bytes) * 0x9E3779B97F4A7C15ULL;
    return h ^ (h >> 32);
  }
  static constexpr std::size_t kFirstSlots = 1024;  // a power of 2
  static constexpr std::size_t kHead = 7;           // bytes of a key in its slot

  // 16 bytes, as many as a hash and an id, so that the head costs the
  // table no memory: the slot keeps the hash's high half, the low bits
  // having chosen the slot, and the key's length up to kHead, or kHead + 1
  // for a longer one.
  struct Slot {
    uint32_t tag = 0;
    uint32_t id = kEmpty;
    uint8_t length = 0;
    char head[kHead] = {};
  };
  static_assert(sizeof(Slot) == 16);

  [[nodiscard]] static uint32_t TagOf(std::size_t hash) { return static_cast<uint32_t>(uint64_t{hash} >> 32); }

  [[nodiscard]] bool Holds(const Slot& slot, std::string_view key) const {
    if (key.size() <= kHead) return slot.length == key.size() && SameBytes(slot.head, key.data(), key.size());
    return slot.length == kHead + 1 && offsets_[slot.id + 1] - offsets_[slot.id] == key.size() &&
           SameBytes(slot.head, key.data(), kHead) &&
           std::memcmp(bytes_.data() + offsets_[slot.id] + kHead, key.data() + kHead, key.size() - kHead) == 0;
  }

  // Whether the `n` bytes (at most kHead) at `a` and `b` are the same, read
  // as two words that may overlap, never past either.
  [[nodiscard]] static bool SameBytes(const char* a, const char* b, std::size_t n) {
    if (n >= 4) return Load<uint32_t>(a) == Load<uint32_t>(b) && Load<uint32_t>(a + n - 4) == Load<uint32_t>(b + n - 4);
    for (std::size_t i = 0; i < n; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }

  void Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.id == kEmpty) continue;
      std::size_t i = hashes_[slot.id] & (slots_.size() - 1);
      while (slots_[i].id != kEmpty) i = (i + 1) & (slots_.size() - 1);
      slots_[i] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::string bytes_;                // the keys, end to end, by id
  std::vector<std::size_t> offsets_;  // per id: where its key begins in bytes_; then bytes_.size()
  std::vector<std::size_t> hashes_;  // by id
};

}  // namespace varlo
