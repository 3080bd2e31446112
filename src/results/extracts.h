// The extracts of a result: the distinct words, sentences or paragraphs
// around the occurrences of the targets.
//
// An extract is a document label (empty outside a corpus) and the text
// indices of its first and last byte, both included. Its label views the
// target's, so the extracts live no longer than the targets they came from. CollectExtracts gives
// each distinct extract once, ordered by label ignoring case, then by first
// and by last index. Labels that differ only in case name different files
// and are ordered byte by byte among themselves, so each document's extracts
// stay together and in the order of its text.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "search/search_request.h"
#include "search/targets.h"

namespace varlo {

// The choices of the extracts' radio group, in its order.
enum class ExtractKind { None = 0, Words = 1, Sentences = 2, Paragraphs = 3 };

struct Extract {
  std::string_view label;
  int32_t first = 0;
  int32_t last = 0;

  friend bool operator==(const Extract&, const Extract&) = default;
};

[[nodiscard]] std::vector<Extract> CollectExtracts(const cTargetList& targets, ExtractKind kind);

// The text indices of the first and last byte of the extract of `kind`
// around one occurrence; {0, 0} for ExtractKind::None.
[[nodiscard]] std::pair<int32_t, int32_t> ExtractBounds(const cStart& start, ExtractKind kind);

// The bytes of [first, last] that lie in `text`; an unknown end (below the
// start) runs to the end of the text.
[[nodiscard]] std::string_view ExtractBytes(std::string_view text, int32_t first, int32_t last);

// The extract kind that fits a search context: sentences for "Phrase",
// paragraphs for "Paragraphe", none for any other context.
[[nodiscard]] ExtractKind ExtractKindForContext(Context context);

}  // namespace varlo
