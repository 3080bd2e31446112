/*
 * Fills the tables that answer whether a match may begin at a value, entering each string under
 * its first value, pair, triple and hashed beginnings.
 */
#include "search/start_filter.h"

#include <algorithm>

namespace varlo {

StartFilter::StartFilter(const cArrowList& strings) {
  for (const auto& s : strings) {
    const std::string& c = s->compared;
    // A compared value is never 0: a string holding one never matches.
    if (c.empty() || c.find('\0') != std::string::npos) continue;
    const auto v = static_cast<unsigned char>(c[0]);
    begins_[v] = true;
    if (c.size() == 1) {
      single_[v] = true;
      continue;
    }
    const unsigned pair = Pair(v, static_cast<unsigned char>(c[1]));
    pairs_.set(pair);
    if (c.size() == 2) {
      pairEnds_.set(pair);
      continue;
    }
    triples_.set(Triple(v, static_cast<unsigned char>(c[1]), static_cast<unsigned char>(c[2])));
    // The hash starts from the pair, as in MayBeginAt; both must build it alike.
    uint32_t hash = pair;
    const std::size_t depth = std::min<std::size_t>(c.size(), kDepth);
    for (std::size_t length = 3; length <= depth; ++length) {
      hash = Hash(hash, static_cast<unsigned char>(c[length - 1]));
      beginnings_.set(hash);
    }
    // A longer string has no end mark: MayBeginAt accepts it once its first eight values agree.
    if (c.size() <= kDepth) ends_.set(hash);
  }
}

}  // namespace varlo
