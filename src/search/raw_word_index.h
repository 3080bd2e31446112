// The target of each raw word a scan meets (`RawWordIndex`), so that a
// word is made into a key once. A flat table with open addressing, at most
// half full, of the word's bytes in the text, their hash and the target: a
// look-up costs one hash and, on average, a probe or two, without a node
// per word. The words point into the scanned text, which must outlive the
// index.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace varlo {

struct cTarget;

class RawWordIndex {
 public:
  // The target of `word`, null for a word met for the first time, which
  // the caller then sets.
  [[nodiscard]] cTarget*& operator[](std::string_view word);

 private:
  struct Slot {
    std::size_t hash = 0;
    std::string_view word;
    cTarget* target = nullptr;
  };
  [[nodiscard]] std::size_t Mask() const { return slots_.size() - 1; }
  [[nodiscard]] std::size_t SlotOf(std::string_view word, std::size_t hash) const;
  void Grow();

  std::vector<Slot> slots_;  // a power of two of them, or none
  std::size_t used_ = 0;
};

}  // namespace varlo
