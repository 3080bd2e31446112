// The targets of a list by label and key (`TargetIndex`): a flat table with
// open addressing, at most half full, that holds each target's address and
// the hash of its label and key. Finding a target costs one hash and, on
// average, a probe or two, without a node per target. The targets are the
// list's; the index only points at them, and a target's label and key must
// not change while it is indexed.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace varlo {

struct cTarget;

class TargetIndex {
 public:
  [[nodiscard]] static std::size_t HashOf(std::string_view label, std::string_view key);

  // The target of `label` and `key`, whose hash is `hash`; null when none.
  [[nodiscard]] cTarget* Find(std::string_view label, std::string_view key, std::size_t hash) const;
  // Indexes `target`, which the index does not hold, under `hash`.
  void Add(cTarget* target, std::size_t hash);
  // Stops indexing `target`, which the index holds.
  void Remove(const cTarget* target, std::size_t hash);
  void Clear();

 private:
  struct Slot {
    std::size_t hash = 0;
    cTarget* target = nullptr;
  };
  [[nodiscard]] std::size_t Mask() const { return slots_.size() - 1; }
  void Grow();

  std::vector<Slot> slots_;  // a power of two of them, or none
  std::size_t used_ = 0;
};

}  // namespace varlo
