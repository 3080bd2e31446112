// A document's text cut at paragraph separators into regions that scans
// may take on side by side.
//
// A paragraph separator resets every string and closes every context,
// whatever the request's context and separators: once the scan has stepped
// over one, nothing pending, no attempt and no open sentence or paragraph
// is left, and the level stands as at the text's start. A scan that starts
// from its initial state just after it therefore finds what the scan of the
// whole text finds from there, given the view position it starts at (the
// line breaks before it) and an idle substitution state.
//
// The substitution state is the one thing a paragraph separator does not
// reset: a pair advances on compared letters only, so a pair that could
// match a symbol or a separator, or whose replacement outlasts its `from`,
// may still be running when the next paragraph begins. Such rules, under an
// orthography that substitutes, keep the text whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "orthography/rule_tables.h"
#include "search/search_request.h"

namespace varlo {

// The bytes [begin, end) of a text, and the line breaks before `begin`.
// Every region but the last ends just after a paragraph separator.
struct TextRegion {
  std::size_t begin = 0;
  std::size_t end = 0;
  int32_t breaksBefore = 0;
  bool operator==(const TextRegion&) const = default;
};

// How finely a text is cut: about `perThread` regions for each thread, each
// of `leastBytes` or more, so that small documents stay whole.
struct RegionSizes {
  std::size_t perThread = 4;
  std::size_t leastBytes = std::size_t{1} << 20;
};

// Whether scanning each region of a text from the initial state gives, in
// text order, what one scan of the whole text gives under `options`.
[[nodiscard]] bool RegionsScanAlike(const SearchRequest& options, const RuleTables& tables);

// `text` cut into at most `count` regions of about equal size, each but the
// last ending at the first paragraph separator from its share's end on; at
// least one region, the whole text, even when it is empty.
[[nodiscard]] std::vector<TextRegion> SplitAtParagraphs(std::string_view text, const RuleTables& tables,
                                                        std::size_t count);

// The regions for scanning `text` on `threads` threads (ThreadsFor's count),
// with their line breaks counted on those threads.
[[nodiscard]] std::vector<TextRegion> RegionsFor(std::string_view text, const RuleTables& tables, int threads,
                                                 const RegionSizes& sizes);

}  // namespace varlo
