// Targets and their occurrences: what a search or a word list found.
//
// A target is one distinct key (within one document label) with every
// occurrence of it, in the order found. Occurrence positions `start`,
// `length` and the context's `contextStart`, `contextLength` are view
// positions; `contextIndex`, `contextSize` and the paragraph, sentence and
// word bounds are text indices. An end that was never reached (a document
// that ends without a separator) stays 0. Under the context "Texte" an
// occurrence's `contextStart` is -1 and its `contextLength` 0.
//
// cTargetList owns its targets and keeps them at stable addresses: a
// reference to a target stays valid until that target is erased or the list
// cleared. A target is found or created by label and key in constant time
// on average. Once a target has been created the list is shown in label then key
// order (bytes compared as unsigned values, a shorter text before a longer
// one that begins with it), as a search leaves it; Sort and Erase change
// the order shown from then on. A target's label and key never change once
// it is created.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "search/occurrences.h"
#include "search/target_index.h"

namespace varlo {

struct cTarget {
  std::string key;
  // Bytes of text from the first byte of the word where the first match
  // began to the last byte of the word where it ended.
  int32_t span = 0;
  cStarts starts;
  int32_t current = 0;
  int32_t stringIndex = 0;
  std::string label;  // empty outside a corpus search

  [[nodiscard]] bool HasLabel() const { return !label.empty(); }
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(starts.size()); }
};

class cTargetList {
 public:
  cTargetList() = default;
  cTargetList(const cTargetList&) = delete;
  cTargetList& operator=(const cTargetList&) = delete;

  [[nodiscard]] std::size_t size() const { return Shown().size(); }
  [[nodiscard]] bool empty() const { return owned_.empty(); }
  [[nodiscard]] cTarget& operator[](std::size_t i) { return *Shown()[i]; }
  [[nodiscard]] const cTarget& operator[](std::size_t i) const { return *Shown()[i]; }

  // The target of `label` and `key`; `created` tells whether it is new. A
  // new target has that label and key and nothing else.
  cTarget& FindOrAdd(std::string_view label, std::string_view key, bool& created);
  [[nodiscard]] const cTarget* Find(std::string_view label, std::string_view key) const;

  // Moves every target of `later` into this list, `later` being filled
  // after it from text that follows this list's: a target that both hold
  // takes the occurrences of `later` after its own and keeps its other
  // fields. The occurrences moved take their places in this list's table.
  // `later` is left empty.
  void Absorb(cTargetList&& later);
  // The same for each of `lists` in turn, each filled from text that
  // follows the one before, with the occurrences moved on `threads`
  // threads, each target's on one of them.
  void Absorb(std::span<cTargetList> lists, int threads);

  // Removes and frees the target shown at `i`.
  void Erase(std::size_t i);
  void Clear();

  // Puts the targets in the order of `less`; targets it holds equal keep
  // their order.
  void Sort(const std::function<bool(const cTarget&, const cTarget&)>& less);

  [[nodiscard]] int64_t TotalOccurrences() const;

 private:
  // Label then key, as the targets are shown once placed.
  static bool LabelKeyLess(const cTarget* a, const cTarget* b) {
    return std::pair<std::string_view, std::string_view>(a->label, a->key) <
           std::pair<std::string_view, std::string_view>(b->label, b->key);
  }

  // Takes `target` into the list, as one made since the order was laid out.
  cTarget& Own(std::unique_ptr<cTarget> target, std::size_t hash);
  // Trades everything with `other`.
  void Swap(cTargetList& other);
  // The targets in the order shown, after putting new ones in their place.
  const std::vector<cTarget*>& Shown() const;

  // The owners, in the order made, and the same targets by label and key.
  std::vector<std::unique_ptr<cTarget>> owned_;
  TargetIndex index_;
  // What the occurrences of every target share.
  std::shared_ptr<OccurrenceTables> occurrenceTables_ = std::make_shared<OccurrenceTables>();
  // Every target placed, in label then key order, and those made since,
  // which Shown sorts and merges in once: a search makes the order once,
  // when it is first asked for, not once per target.
  mutable std::vector<cTarget*> placed_;
  mutable std::vector<cTarget*> unplaced_;
  mutable std::vector<cTarget*> shown_;
};

}  // namespace varlo
