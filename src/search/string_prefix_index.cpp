#include "search/string_prefix_index.h"

#include <algorithm>
#include <string_view>

namespace varlo::scan {

void StringPrefixIndex::Build(const std::vector<const std::string*>& forms, const std::vector<int32_t>& indexed) {
  firstLevel_.fill(kNone);
  nodes_.clear();
  children_.clear();
  strings_ = indexed;
  // Ordered by the first kDepth values, a form that ends first before the
  // others, and by list order among equals: every node's strings are then
  // one range, those ending at it first.
  const auto key = [&](int32_t k) { return std::string_view(*forms[static_cast<std::size_t>(k)]).substr(0, kDepth); };
  std::stable_sort(strings_.begin(), strings_.end(), [&](int32_t a, int32_t b) { return key(a) < key(b); });

  // Nodes of one depth, each made from the range of strings below it.
  struct Pending {
    uint32_t node;
    std::size_t depth;
  };
  std::vector<Pending> level;
  const auto makeNodes = [&](uint32_t from, uint32_t to, std::size_t depth) {
    // The children of a node at `depth` - 1 over strings [from, to), none
    // of which ends before `depth`; returns their nodes in value order.
    std::vector<std::pair<unsigned char, uint32_t>> made;
    uint32_t i = from;
    while (i < to) {
      const auto value = static_cast<unsigned char>((*forms[static_cast<std::size_t>(strings_[i])])[depth - 1]);
      uint32_t j = i;
      while (j < to &&
             static_cast<unsigned char>((*forms[static_cast<std::size_t>(strings_[j])])[depth - 1]) == value) {
        ++j;
      }
      Node node;
      node.from = i;
      node.to = j;
      node.ownEnd = i;
      while (node.ownEnd < j && forms[static_cast<std::size_t>(strings_[node.ownEnd])]->size() <= depth) {
        ++node.ownEnd;
      }
      nodes_.push_back(node);
      const auto index = static_cast<uint32_t>(nodes_.size() - 1);
      made.emplace_back(value, index);
      level.push_back({index, depth});
      i = j;
    }
    return made;
  };
  for (const auto& [value, node] : makeNodes(0, static_cast<uint32_t>(strings_.size()), 1)) {
    firstLevel_[value] = node;
  }
  for (std::size_t at = 0; at < level.size(); ++at) {
    const Pending pending = level[at];
    if (pending.depth == kDepth) continue;
    const Node parent = nodes_[pending.node];
    const auto made = makeNodes(parent.ownEnd, parent.to, pending.depth + 1);
    nodes_[pending.node].childFrom = static_cast<uint32_t>(children_.size());
    children_.insert(children_.end(), made.begin(), made.end());
    nodes_[pending.node].childTo = static_cast<uint32_t>(children_.size());
  }
}

uint32_t StringPrefixIndex::Child(const Node& n, unsigned char value) const {
  const auto begin = children_.begin() + n.childFrom;
  const auto end = children_.begin() + n.childTo;
  const auto found =
      std::lower_bound(begin, end, value, [](const auto& child, unsigned char v) { return child.first < v; });
  return found != end && found->first == value ? found->second : kNone;
}

}  // namespace varlo::scan
