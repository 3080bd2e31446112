// The forms under which words are compared: the upper-case form, the
// modified form (upper case, then the substitutions of the rules file), and
// the target key, the text of a found string in the form chosen for results.
//
// The modified form is produced byte by byte: at each byte of the text,
// NextModifiedChar yields one byte of the form, or 0 for nothing. A
// substitution pair is tried where its `from` begins; the first pair in file
// order that matches wins, and its replacement is emitted one byte per text
// byte consumed, followed by 0s for the rest of its `from`. Replacement bytes
// are emitted as written, neither upper-cased nor substituted again; one-byte
// substitutions are indexed by the upper-case form. So the modified form is
// never longer than the text.
//
// Each computation keeps its own SubstitutionState, started idle; after the
// last byte of a matched `from` it is idle again.
#pragma once

#include <string>
#include <string_view>

#include "orthography/rule_tables.h"

namespace varlo {

// Where a computation stands inside a substitution pair. `pair` is borrowed
// from the tables' `substitutionPairs`.
struct SubstitutionState {
  int skip = 0;     // text bytes of the current `from` still to be consumed
  int pending = 0;  // replacement bytes still to be emitted
  const cStrPair* pair = nullptr;
  int index = 0;  // next replacement byte
  [[nodiscard]] bool Idle() const { return skip == 0 && pending == 0; }
};

// Every byte of `s` replaced by its upper-case form.
void UpperForm(const RuleTables& tables, std::string& s);

namespace detail {
// The idle step at a byte some pair may begin with: tries those pairs.
unsigned char StartSubstitution(const RuleTables& tables, SubstitutionState& state, const char* p, unsigned char upper);

// False only when no pair can match at `p`, whose upper-case form is `upper`.
inline bool PairMayStartAt(const RuleTables& tables, const char* p, unsigned char upper) {
  const SubstitutionIndex& index = tables.pairIndex;
  if (index.indexedPairs != tables.substitutionPairs.size()) {
    return !tables.substitutionPairs.empty();
  }
  if (index.start[upper] == index.start[upper + 1] || *p == '\0') return false;
  return index.second[upper].test(tables.upperTable[static_cast<unsigned char>(p[1])]);
}
}  // namespace detail

// One byte of the modified form at `p`, or 0 when the byte yields nothing.
// `p` points into a NUL-terminated text: a pair's `from` is looked for ahead
// of `p` and never matches across the NUL.
inline unsigned char NextModifiedChar(const RuleTables& tables, SubstitutionState& state, const char* p) {
  if (state.pending > 0) {
    --state.pending;
    if (state.skip > 0) --state.skip;
    return static_cast<unsigned char>(state.pair->to[state.index++]);
  }
  if (state.skip > 0) {
    --state.skip;
    return 0;
  }
  const unsigned char upper = tables.upperTable[static_cast<unsigned char>(*p)];
  if (!detail::PairMayStartAt(tables, p, upper)) return tables.substitutionTable[upper];
  return detail::StartSubstitution(tables, state, p, upper);
}

// The modified form of `text` up to its end or its first NUL.
std::string ModifiedForm(const RuleTables& tables, std::string_view text);

// The key of a found string: the `n` bytes from `start` in result form
// 0 (as written: only letters unless symbols are shown), 1 (upper case:
// symbols dropped unless shown) or any other value, 2 (modified: symbols
// dropped unless shown, and never given to the substitutions). At most 127
// bytes; a byte whose form is 0 is left out. `start` points into a
// NUL-terminated text, since a substitution may look past the `n` bytes.
std::string TargetKeyText(const RuleTables& tables, const char* start, int n, int resultForm, bool showSymbols);

}  // namespace varlo
