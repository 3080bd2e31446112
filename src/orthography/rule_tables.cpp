/*
 * Sets the default byte tables and compiles the substitution pairs into a lookup trie. The trie is
 * grown in temporary per-node lists, then flattened into one node array and one edge array that
 * `Child` searches. The index holds bytes and pair numbers, not references, so an edit of the
 * pairs does not reach it until it is built again.
 */
#include "orthography/rule_tables.h"

#include <algorithm>

namespace varlo {

// Codes below 32 map to 0 and 'a' to 'z' to their capitals; other bytes, accented letters
// included, map to themselves.
RuleTables::RuleTables() {
  for (int c = 0; c < 256; ++c) {
    unsigned char upper = c < 32 ? 0 : static_cast<unsigned char>(c);
    if (c >= 'a' && c <= 'z') upper = static_cast<unsigned char>(c - 'a' + 'A');
    upperTable[c] = upper;
    substitutionTable[c] = upper;
  }
}

void IndexSubstitutionPairs(RuleTables& tables) {
  SubstitutionIndex& index = tables.pairIndex;
  const auto& pairs = tables.substitutionPairs;
  std::array<std::uint32_t, 257> count{};
  for (const cStrPair& pair : pairs) {
    // Counted one slot up, so that the running sum turns count[b] into the number of pairs with a
    // smaller first byte: two pairs in 'a' (97) and one in 'c' (99) give start[97] = 0, start[98]
    // = start[99] = 2, start[100] = 3.
    if (!pair.from.empty()) ++count[static_cast<unsigned char>(pair.from[0]) + 1];
  }
  for (int b = 0; b < 256; ++b) count[b + 1] += count[b];
  index.start = count;
  index.second = {};
  // The trie is grown with a list of children per node, then laid out flat.
  std::vector<std::vector<std::pair<unsigned char, std::uint32_t>>> children(1);
  std::vector<std::uint32_t> firstPair(1, SubstitutionIndex::kNoPair);
  for (std::uint32_t i = 0; i < pairs.size(); ++i) {
    const std::string& from = pairs[i].from;
    if (from.empty()) continue;
    const auto first = static_cast<unsigned char>(from[0]);
    if (from.size() == 1) {
      // A one-byte `from` matches whatever follows it, so no second byte may rule it out.
      index.second[first].set();
    } else {
      index.second[first].set(static_cast<unsigned char>(from[1]));
    }
    std::uint32_t node = 0;
    for (const char c : from) {
      const auto byte = static_cast<unsigned char>(c);
      auto& out = children[node];
      const auto found = std::find_if(out.begin(), out.end(), [byte](const auto& e) { return e.first == byte; });
      if (found != out.end()) {
        node = found->second;
        continue;
      }
      const auto made = static_cast<std::uint32_t>(children.size());
      // `out` refers into `children`, which the next line may reallocate, so the edge is added
      // first.
      out.emplace_back(byte, made);
      children.emplace_back();
      firstPair.push_back(SubstitutionIndex::kNoPair);
      node = made;
    }
    // Pairs come in file order: the first to end at a node keeps it.
    if (firstPair[node] == SubstitutionIndex::kNoPair) firstPair[node] = i;
  }
  index.nodes.assign(children.size(), {});
  index.edges.clear();
  for (std::size_t n = 0; n < children.size(); ++n) {
    // `Child` gives up at the first larger byte, which is right only with sorted edges.
    std::sort(children[n].begin(), children[n].end());
    index.nodes[n].pair = firstPair[n];
    index.nodes[n].edgeFrom = static_cast<std::uint32_t>(index.edges.size());
    index.edges.insert(index.edges.end(), children[n].begin(), children[n].end());
    index.nodes[n].edgeTo = static_cast<std::uint32_t>(index.edges.size());
  }
  index.firstNode.fill(SubstitutionIndex::kNoPair);
  for (const auto& [byte, node] : children[0]) index.firstNode[byte] = node;
  index.indexedPairs = pairs.size();
}

// Below the root, a node has few children: they are read in order.
std::uint32_t SubstitutionIndex::Child(std::uint32_t node, unsigned char byte) const {
  for (std::uint32_t e = nodes[node].edgeFrom; e < nodes[node].edgeTo && edges[e].first <= byte; ++e) {
    if (edges[e].first == byte) return edges[e].second;
  }
  return kNoPair;
}

}  // namespace varlo
