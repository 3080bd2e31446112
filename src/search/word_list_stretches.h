// A text cut into stretches for a word list on several threads.
//
// Each stretch but the first begins just after a paragraph separator, where
// no word can continue and every sentence and paragraph has closed, so the
// words of each stretch can be found on its own (WalkWords). The stretches
// are of about equal size and no smaller than kMinStretchBytes, unless the
// text itself is, so that a short text is one stretch and costs no thread.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "orthography/rule_tables.h"
#include "search/word_list_walk.h"

namespace varlo {

inline constexpr std::size_t kMinStretchBytes = std::size_t{64} << 10;

// The stretches of `text` for `threads` threads (one for 1 or less), in
// text order and covering it all; at least one, empty for an empty text.
// Their view positions are counted on the same threads.
[[nodiscard]] std::vector<TextStretch> SplitAtParagraphs(std::string_view text, const RuleTables& tables,
                                                         int threads);

}  // namespace varlo
