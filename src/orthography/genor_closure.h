// The closure of a word under the variant rules: the word and every word
// that the rules make of it, of its variants, of theirs, and so on.
//
// The words are held ordered by the case-insensitive comparison of code
// page 1252, and two words that compare equal there count as one. A pass
// expands every word not yet expanded, from the last in that order to the
// first; the closure ends after a pass in which no rule applied anywhere.
// Rules such as "A becomes AA, always" would make it grow without end, so
// it also stops when it would hold more than kGenorClosureBound words, and
// it keeps no variant longer than kMaxVariantBytes. Hundreds of rules that
// apply everywhere would still be tried at every byte of every word, so it
// also stops, keeping the words found so far, once its rules have been
// tried more than kMaxRuleTries times in all: two rules at every byte of as
// many words as it may hold, where the bundled rules never need a tenth of
// that. Either way it says that it stopped at its bound. A word already
// longer than kMaxVariantBytes is not expanded at all: its closure is the
// word alone, cut at its bound.
//
// Each variant a rule makes is looked up by a fingerprint that ignores case,
// computed from its parent's without making the variant, which is made only
// when it is new: the work of a closure grows with the variants its rules
// make, not with their length nor with the number of words it holds.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "orthography/genor_log.h"
#include "orthography/genor_rules.h"

namespace varlo {

inline constexpr std::size_t kGenorClosureBound = 4096;
inline constexpr std::size_t kMaxVariantBytes = 255;
inline constexpr std::size_t kMaxRuleTries = 2 * kGenorClosureBound * kMaxVariantBytes;

// A variant keeps at most this many bytes of what follows the rewritten piece.
inline constexpr std::size_t kMaxVariantTail = 128;

struct IgnoringCaseLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// The words of a closure, each with whether it has been expanded.
using KnownWords = std::map<std::string, bool, IgnoringCaseLess>;
// The words found in the current pass.
using FreshWords = std::set<std::string, IgnoringCaseLess>;

// True when the rule is of `level` or below, its `from` stands in `word` at
// byte x, and its condition holds there.
[[nodiscard]] bool RuleApplies(const cGenoa& rule, std::string_view word, int level, std::size_t x);

// Tries every rule, in file order, at every byte of `word`. Each variant
// found in neither `known` nor `fresh` goes into `fresh`; each application
// is listed in `log` when there is one. True when any rule applied, even
// if it brought nothing new.
[[nodiscard]] bool ExpandOnce(const GenorRules& rules, std::string_view word, const KnownWords& known, int level,
                              GenorLog* log, FreshWords& fresh);

struct VariantClosureResult {
  std::vector<std::string> words;  // in the closure's order, the word itself among them
  bool boundReached = false;       // words were left out at the closure's bound
};

[[nodiscard]] VariantClosureResult VariantClosure(const GenorRules& rules, std::string_view word, int level,
                                                  GenorLog* log);

}  // namespace varlo
