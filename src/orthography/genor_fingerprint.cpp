/*
 * Builds fingerprints byte by byte, folding case through one shared table that is filled on first
 * use.
 */
#include "orthography/genor_fingerprint.h"

#include "base/code_page_1252.h"

namespace varlo {
namespace {

struct FoldTable {
  unsigned char folded[256];
  FoldTable() {
    for (int byte = 0; byte < 256; ++byte) folded[byte] = cp1252::FoldCase(static_cast<unsigned char>(byte));
  }
};

const FoldTable& Folds() {
  static const FoldTable table;
  return table;
}

}  // namespace

// Starts from the empty word's fingerprint; each byte shifts the hashes by one power of the base.
Fingerprint::Fingerprint(std::string_view word) {
  const FoldTable& folds = Folds();
  for (char c : word) *this = Then(OfFolded(folds.folded[static_cast<unsigned char>(c)]));
}

PrefixFingerprints::PrefixFingerprints(std::string_view word) : prefixes_(word.size() + 1) {
  const FoldTable& folds = Folds();
  // Entry 0 stays the empty word, so three bytes give four entries, and `OfRewrite` can index the
  // word's end.
  for (std::size_t i = 0; i < word.size(); ++i) {
    prefixes_[i + 1] = prefixes_[i].Then(Fingerprint::OfFolded(folds.folded[static_cast<unsigned char>(word[i])]));
  }
}

}  // namespace varlo
