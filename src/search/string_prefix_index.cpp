#include "search/string_prefix_index.h"

#include <algorithm>

namespace varlo::scan {

void StringPrefixIndex::Build(const std::vector<const std::string*>& forms, const std::vector<int32_t>& indexed) {
  firstLevel_.fill(kNone);
  nodes_.clear();
  values_.clear();
  // Each string by its first kDepth values, packed first value highest and
  // padded with zeros: as no value is 0, the packed beginnings order as the
  // beginnings do, one that ends first before those it begins.
  struct Beginning {
    uint64_t packed;
    std::size_t length;  // of the form, kDepth + 1 for any longer one
    std::size_t order;   // in `indexed`
    int32_t string;
    [[nodiscard]] unsigned char At(std::size_t depth) const {
      return static_cast<unsigned char>(packed >> (8 * (kDepth - depth)));
    }
  };
  std::vector<Beginning> beginnings;
  beginnings.reserve(indexed.size());
  for (std::size_t order = 0; order < indexed.size(); ++order) {
    const std::string& form = *forms[static_cast<std::size_t>(indexed[order])];
    uint64_t packed = 0;
    for (std::size_t i = 0; i < kDepth; ++i) {
      packed = packed << 8 | (i < form.size() ? static_cast<unsigned char>(form[i]) : 0u);
    }
    beginnings.push_back({packed, std::min(form.size(), kDepth + 1), order, indexed[order]});
  }
  // By list order among equals: every node's strings are then one range,
  // those ending at it first.
  std::sort(beginnings.begin(), beginnings.end(), [](const Beginning& a, const Beginning& b) {
    return a.packed != b.packed ? a.packed < b.packed : a.order < b.order;
  });
  strings_.clear();
  for (const Beginning& b : beginnings) strings_.push_back(b.string);

  // The nodes are made breadth first, each from the range of strings below
  // it; the depth of each.
  std::vector<std::size_t> depths;
  const auto makeNodes = [&](uint32_t from, uint32_t to, std::size_t depth) {
    // The children of a node at `depth` - 1 over strings [from, to), none
    // of which ends before `depth`, made one after the other in value
    // order; returns the first.
    const auto first = static_cast<uint32_t>(nodes_.size());
    uint32_t i = from;
    while (i < to) {
      const unsigned char value = beginnings[i].At(depth);
      uint32_t j = i;
      while (j < to && beginnings[j].At(depth) == value) ++j;
      Node node;
      node.from = i;
      node.to = j;
      node.ownEnd = i;
      while (node.ownEnd < j && beginnings[node.ownEnd].length <= depth) ++node.ownEnd;
      nodes_.push_back(node);
      depths.push_back(depth);
      values_.push_back(value);
      i = j;
    }
    return first;
  };
  makeNodes(0, static_cast<uint32_t>(strings_.size()), 1);
  for (uint32_t node = 0; node < nodes_.size(); ++node) firstLevel_[values_[node]] = node;
  for (uint32_t node = 0; node < nodes_.size(); ++node) {
    if (depths[node] == kDepth) continue;
    const Node parent = nodes_[node];
    nodes_[node].childFrom = makeNodes(parent.ownEnd, parent.to, depths[node] + 1);
    nodes_[node].childTo = static_cast<uint32_t>(nodes_.size());
  }
}

uint32_t StringPrefixIndex::Child(const Node& n, unsigned char value) const {
  const unsigned char* const begin = values_.data() + n.childFrom;
  const unsigned char* const end = values_.data() + n.childTo;
  const unsigned char* const found = std::lower_bound(begin, end, value);
  return found != end && *found == value ? static_cast<uint32_t>(found - values_.data()) : kNone;
}

}  // namespace varlo::scan
