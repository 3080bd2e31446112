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
// cleared. A target is found or created by label and key in logarithmic
// time. Once a target has been created the list is shown in label then key
// order (bytes compared as unsigned values, a shorter text before a longer
// one that begins with it), as a search leaves it; Sort and Erase change
// the order shown from then on. A target's label and key never change once
// it is created.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "search/occurrences.h"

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
  [[nodiscard]] bool empty() const { return shown_.empty(); }
  [[nodiscard]] cTarget& operator[](std::size_t i) { return *Shown()[i]; }
  [[nodiscard]] const cTarget& operator[](std::size_t i) const { return *Shown()[i]; }

  // The target of `label` and `key`; `created` tells whether it is new. A
  // new target has that label and key and nothing else.
  cTarget& FindOrAdd(std::string_view label, std::string_view key, bool& created);
  [[nodiscard]] const cTarget* Find(std::string_view label, std::string_view key) const;

  // Moves every target of `later` into this list, `later` being filled
  // after it from text that follows this list's: a target that both hold
  // takes the occurrences of `later` after its own and keeps its other
  // fields. `later` is left empty.
  void Absorb(cTargetList&& later);

  // Removes and frees the target shown at `i`.
  void Erase(std::size_t i);
  void Clear();

  // Puts the targets in the order of `less`; targets it holds equal keep
  // their order.
  void Sort(const std::function<bool(const cTarget&, const cTarget&)>& less);

  [[nodiscard]] int64_t TotalOccurrences() const;

 private:
  using LabelKey = std::pair<std::string_view, std::string_view>;
  struct LabelKeyLess {
    using is_transparent = void;
    static LabelKey Of(const std::unique_ptr<cTarget>& t) { return {t->label, t->key}; }
    bool operator()(const std::unique_ptr<cTarget>& a, const std::unique_ptr<cTarget>& b) const {
      return Of(a) < Of(b);
    }
    bool operator()(const std::unique_ptr<cTarget>& a, const LabelKey& b) const { return Of(a) < b; }
    bool operator()(const LabelKey& a, const std::unique_ptr<cTarget>& b) const { return a < Of(b); }
  };

  // The targets in the order shown, after putting new ones in their place.
  const std::vector<cTarget*>& Shown() const;

  struct LabelKeyHash {
    std::size_t operator()(const LabelKey& k) const {
      return std::hash<std::string_view>()(k.first) * 31 ^ std::hash<std::string_view>()(k.second);
    }
  };

  // The owners, in label then key order, and the same targets by label and
  // key for finding them in constant time.
  std::set<std::unique_ptr<cTarget>, LabelKeyLess> byLabelKey_;
  std::unordered_map<LabelKey, cTarget*, LabelKeyHash> lookup_;
  // What the occurrences of every target share.
  std::shared_ptr<OccurrenceTables> occurrenceTables_ = std::make_shared<OccurrenceTables>();
  mutable std::vector<cTarget*> shown_;
  // Targets were created since the order shown was last laid out.
  mutable bool unplaced_ = false;
};

}  // namespace varlo
