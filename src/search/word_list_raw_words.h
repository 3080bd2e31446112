// The raw word that makes a word-list key: the word's bytes, and those of
// the bytes after it that a substitution pair begun inside the word could
// still compare, so that one raw word always makes one key.
//
// Only the modified form substitutes pairs. A pair compares the upper form
// of each text byte with a byte of its source, so it can reach past the
// word only through bytes whose upper form stands in some source after its
// first byte; the first byte that does not stops every pair, and the raw
// word ends there. After a word usually comes a separator, which stands in
// no source: the raw word is then the word itself.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "orthography/rule_tables.h"
#include "search/search_request.h"

namespace varlo {

class RawWords {
 public:
  RawWords(const RuleTables& tables, ResultForm resultForm) {
    if (resultForm != ResultForm::Modified) return;
    std::array<bool, 256> inSource{};
    for (const cStrPair& pair : tables.substitutionPairs) {
      reach_ = std::max(reach_, pair.from.size() > 0 ? pair.from.size() - 1 : 0);
      for (std::size_t i = 1; i < pair.from.size(); ++i) inSource[static_cast<unsigned char>(pair.from[i])] = true;
    }
    for (std::size_t b = 1; b < 256; ++b) continues_[b] = inSource[tables.upperTable[b]];
  }

  // The raw word of the `bytes` bytes at `first`, in a NUL-terminated text.
  [[nodiscard]] std::string_view Of(const char* first, std::size_t bytes) const {
    std::size_t n = bytes;
    while (n - bytes < reach_ && continues_[static_cast<unsigned char>(first[n])]) ++n;
    return {first, n};
  }

 private:
  std::size_t reach_ = 0;           // the most bytes a pair can read past the word
  std::array<bool, 256> continues_{};  // by text byte; false for NUL
};

}  // namespace varlo
