// The search strings by the first values of their compared forms, so that
// offering a value to the strings costs what the strings that may begin
// there cost, not what all the strings that begin with that value do.
//
// It is a trie over the first kDepth values of each compared form, its
// strings laid out in depth-first order so that those of a node, and of all
// the nodes below it, lie in one range. A start at value v, followed by the
// values a1, a2, a3 read ahead, gives the strings whose form begins with v
// and goes on as a1, a2, a3 for as long as it lasts: the strings shorter
// than four values that those values complete, and those of four values or
// more that begin with all four. Where a value ahead cannot be told
// (StartFilter::kUnknown), every string below the node reached may begin.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "search/start_filter.h"

namespace varlo::scan {

class StringPrefixIndex {
 public:
  static constexpr std::size_t kDepth = 8;

  // `forms[k]` is the compared form of string k; only the strings listed in
  // `indexed` are taken, and none of their forms is empty.
  void Build(const std::vector<const std::string*>& forms, const std::vector<int32_t>& indexed);

  // Calls `visit(k)` for every string k that may begin at `value`, `next()`
  // giving the values after it one at a time, as ValuesAfter does.
  template <typename Next, typename Visit>
  void ForEachCandidate(unsigned char value, Next&& next, Visit&& visit) const {
    uint32_t node = firstLevel_[value];
    if (node == kNone) return;
    for (std::size_t depth = 1;; ++depth) {
      const Node& n = nodes_[node];
      if (depth == kDepth) return VisitRange(n.from, n.to, visit);
      VisitRange(n.from, n.ownEnd, visit);
      const int ahead = next();
      if (ahead == StartFilter::kUnknown) return VisitRange(n.ownEnd, n.to, visit);
      if (ahead < 0) return;
      node = Child(n, static_cast<unsigned char>(ahead));
      if (node == kNone) return;
    }
  }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  struct Node {
    // Its strings in `strings_`: [from, ownEnd) end at this node, [from, to)
    // are this node's and those of every node below it.
    uint32_t from = 0;
    uint32_t ownEnd = 0;
    uint32_t to = 0;
    // Its children: the nodes [childFrom, childTo), ordered by value.
    uint32_t childFrom = 0;
    uint32_t childTo = 0;
  };

  template <typename Visit>
  void VisitRange(uint32_t from, uint32_t to, Visit& visit) const {
    for (uint32_t i = from; i < to; ++i) visit(strings_[i]);
  }
  [[nodiscard]] uint32_t Child(const Node& n, unsigned char value) const;

  std::array<uint32_t, 256> firstLevel_{};
  // The nodes breadth first, the children of each node one after the
  // other, so that a child is found among its siblings' values alone.
  std::vector<Node> nodes_;
  std::vector<unsigned char> values_;  // the value that leads to each node
  std::vector<int32_t> strings_;
};

}  // namespace varlo::scan
