#include "orthography/rule_tables.h"

namespace varlo {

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
    if (!pair.from.empty()) ++count[static_cast<unsigned char>(pair.from[0]) + 1];
  }
  for (int b = 0; b < 256; ++b) count[b + 1] += count[b];
  index.start = count;
  index.order.assign(count[256], 0);
  index.second = {};
  // Filling in file order keeps each group in file order.
  for (std::uint32_t i = 0; i < pairs.size(); ++i) {
    const std::string& from = pairs[i].from;
    if (from.empty()) continue;
    const auto first = static_cast<unsigned char>(from[0]);
    index.order[count[first]++] = i;
    if (from.size() == 1) {
      index.second[first].set();
    } else {
      index.second[first].set(static_cast<unsigned char>(from[1]));
    }
  }
  index.indexedPairs = pairs.size();
}

}  // namespace varlo
