// The search strings' forms by their first values, so that offering a value
// to the strings costs what the forms that may begin there cost, not what
// all the forms that begin with that value do.
//
// It is a trie over the first kDepth values of each form, over forms laid
// out in the order of their bytes, so that those of a node, and of all the
// nodes below it, lie in one range. A start at value v, followed by the
// values a1, a2, a3 read ahead, gives the forms that begin with v and go on
// as a1, a2, a3 for as long as they last: the forms shorter than four
// values that those values complete, and those of four values or more that
// begin with all four. Where a value ahead cannot be told
// (StartFilter::kUnknown), every form below the node reached may begin.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "search/start_filter.h"

namespace varlo::scan {

class StringPrefixIndex {
 public:
  static constexpr std::size_t kDepth = 8;

  // `forms` are in the order of their bytes (unsigned), none of them empty
  // or holding a 0; form f is their f-th.
  void Build(std::span<const std::string_view> forms);

  // Calls `visit(f)` for every form f that may begin at `value`, `next()`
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
    // Its forms: [from, ownEnd) end at this node, [from, to) are this
    // node's and those of every node below it.
    uint32_t from = 0;
    uint32_t ownEnd = 0;
    uint32_t to = 0;
    // Its children: the nodes [childFrom, childTo), ordered by value.
    uint32_t childFrom = 0;
    uint32_t childTo = 0;
  };

  template <typename Visit>
  void VisitRange(uint32_t from, uint32_t to, Visit& visit) const {
    for (uint32_t f = from; f < to; ++f) visit(static_cast<int32_t>(f));
  }
  [[nodiscard]] uint32_t Child(const Node& n, unsigned char value) const;

  std::array<uint32_t, 256> firstLevel_{};
  // The nodes breadth first, the children of each node one after the
  // other, so that a child is found among its siblings' values alone.
  std::vector<Node> nodes_;
  std::vector<unsigned char> values_;  // the value that leads to each node
};

}  // namespace varlo::scan
