#include "search/string_prefix_index.h"

#include <algorithm>

namespace varlo::scan {

void StringPrefixIndex::Build(std::span<const std::string_view> forms) {
  firstLevel_.fill(kNone);
  nodes_.clear();
  values_.clear();
  // The value of form f at `depth`, 0 past its end: as no value is 0, a
  // form that ends first comes before those it begins.
  const auto at = [&](uint32_t f, std::size_t depth) {
    const std::string_view form = forms[f];
    return depth < form.size() ? static_cast<unsigned char>(form[depth]) : static_cast<unsigned char>(0);
  };

  // The nodes are made breadth first, each from the range of forms below
  // it; the depth of each.
  std::vector<std::size_t> depths;
  const auto makeNodes = [&](uint32_t from, uint32_t to, std::size_t depth) {
    // The children of a node at `depth` - 1 over forms [from, to), none of
    // which ends before `depth`, made one after the other in value order;
    // returns the first.
    const auto first = static_cast<uint32_t>(nodes_.size());
    uint32_t i = from;
    while (i < to) {
      const unsigned char value = at(i, depth - 1);
      uint32_t j = i;
      while (j < to && at(j, depth - 1) == value) ++j;
      Node node;
      node.from = i;
      node.to = j;
      node.ownEnd = i;
      while (node.ownEnd < j && forms[node.ownEnd].size() <= depth) ++node.ownEnd;
      nodes_.push_back(node);
      depths.push_back(depth);
      values_.push_back(value);
      i = j;
    }
    return first;
  };
  makeNodes(0, static_cast<uint32_t>(forms.size()), 1);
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
