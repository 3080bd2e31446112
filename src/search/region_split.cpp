/*
 * Decides whether a text may be scanned in pieces, cuts it just after paragraph separators and
 * finds the line breaks before each piece. RegionsFor sets the number of pieces, has
 * SplitAtParagraphs cut them, then counts breaks in parallel and sums them in text order. It does
 * not ask RegionsScanAlike, so that check is up to the caller.
 */
#include "search/region_split.h"

#include <algorithm>
#include <array>

#include "base/parallel_tasks.h"
#include "document/view_positions.h"

namespace varlo {

bool RegionsScanAlike(const SearchRequest& options, const RuleTables& tables) {
  if (options.orthography == Orthography::Identical || options.orthography == Orthography::Upper) return true;
  // A pair that matches only letters runs out on the last of them.
  std::array<bool, 256> onlyLetters{};
  onlyLetters.fill(true);
  for (std::size_t c = 0; c < 256; ++c) {
    // Bytes that share an upper value are judged together: one that is not a letter clears the
    // value for all of them.
    if (tables.charClass[c] != Letter) onlyLetters[tables.upperTable[c]] = false;
  }
  return std::all_of(tables.substitutionPairs.begin(), tables.substitutionPairs.end(), [&](const cStrPair& pair) {
    return pair.to.size() <= pair.from.size() && std::all_of(pair.from.begin(), pair.from.end(), [&](char b) {
             return onlyLetters[static_cast<unsigned char>(b)];
           });
  });
}

std::vector<TextRegion> SplitAtParagraphs(std::string_view text, const RuleTables& tables, std::size_t count) {
  std::vector<TextRegion> regions;
  std::size_t begin = 0;
  for (std::size_t k = 1; k < count; ++k) {
    // Starting no earlier than `begin` keeps regions from overlapping when a paragraph outruns its
    // share: 100 bytes in 4 shares, first separator at 60, give [0, 61), and the second share
    // searches from 61, not 50.
    std::size_t at = std::max(text.size() / count * k, begin);
    while (at < text.size() && tables.charClass[static_cast<unsigned char>(text[at])] != ParagraphSeparator) ++at;
    // No separator from here on: none from any later share either.
    if (at == text.size()) break;
    regions.push_back({begin, at + 1, 0});
    begin = at + 1;
  }
  if (begin < text.size() || regions.empty()) regions.push_back({begin, text.size(), 0});
  return regions;
}

std::vector<TextRegion> RegionsFor(std::string_view text, const RuleTables& tables, int threads,
                                   const RegionSizes& sizes) {
  const std::size_t wanted = static_cast<std::size_t>(std::max(threads, 1)) * sizes.perThread;
  // A text shorter than `leastBytes` gives 0 here, which skips the cutting loop and leaves one
  // region.
  const std::size_t count = std::min(wanted, text.size() / std::max<std::size_t>(sizes.leastBytes, 1));
  std::vector<TextRegion> regions = SplitAtParagraphs(text, tables, count);
  // The last region's own line breaks come before no other region.
  std::vector<int32_t> breaks(regions.size() - 1);
  RunTasks(threads, breaks.size(), [&](std::size_t r) {
    const std::string_view bytes = text.substr(regions[r].begin, regions[r].end - regions[r].begin);
    breaks[r] = static_cast<int32_t>(CountLineBreaks(bytes));
  });
  int32_t before = 0;
  for (std::size_t r = 1; r < regions.size(); ++r) {
    // Breaks of 3 and 5 in the first two regions give the second 3 and the third 8.
    before += breaks[r - 1];
    regions[r].breaksBefore = before;
  }
  return regions;
}

}  // namespace varlo
