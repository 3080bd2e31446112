// The orders in which targets are shown: by number of occurrences, by key,
// and by key read from its end, each ascending or descending, each with a
// variant that first groups the targets by document label.
//
// KeyOrder compares bytes as unsigned values from the first; RightKeyOrder
// compares them from the last as signed values, so that the accented
// letters of code page 1252 (128 to 255) come before every byte from 0 to
// 127 and words with the same ending come together. In both a text that is
// used up first comes first. Results are negative, 0 or positive.
#pragma once

#include <string_view>

#include "search/targets.h"

namespace varlo {

enum SortCode : int {
  SortCountUp = 0,
  SortCountDown = 1,
  SortKeyUp = 2,
  SortKeyDown = 3,
  SortRightKeyUp = 4,
  SortRightKeyDown = 5,
};

[[nodiscard]] int KeyOrder(std::string_view x, std::string_view y);
[[nodiscard]] int RightKeyOrder(std::string_view x, std::string_view y);

// The comparison of sort code `code` (0 to 5) between targets a and b, or
// of its by-document variant.
[[nodiscard]] int CompareTargets(const cTarget& a, const cTarget& b, int code, bool byDocument);

// Sorts `targets` in the order of `code`, grouped by document when
// `byDocument`. Targets that compare equal keep their order.
void SortTargets(cTargetList& targets, int code, bool byDocument);

}  // namespace varlo
