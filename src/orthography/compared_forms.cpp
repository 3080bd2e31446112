/*
 * Builds the forms words are compared in, reading the text one byte at a time through the rule
 * tables. ModifiedForm and TargetKeyText each hold one SubstitutionState for their whole pass and
 * hand it to NextModifiedChar, which calls StartSubstitution when the state is idle and a pair may
 * begin. That function picks the pair and loads the state; the calls for the following bytes then
 * work it off.
 */
#include "orthography/compared_forms.h"

#include <algorithm>

namespace varlo {
namespace {

constexpr std::size_t kMaxKeyLength = 127;

// The end of the text ends a match unsuccessfully.
bool PairMatchesAt(const RuleTables& tables, const cStrPair& pair, const char* p) {
  // An empty `from` must not match: with an empty `to` as well, the state would stay idle and
  // NextModifiedChar would start the same pair again without end.
  if (pair.from.empty()) return false;
  for (std::size_t i = 0; i < pair.from.size(); ++i) {
    if (p[i] == '\0') return false;
    // Only the text goes through `upperTable`; `from` is compared as stored.
    if (tables.upperTable[static_cast<unsigned char>(p[i])] != static_cast<unsigned char>(pair.from[i])) {
      return false;
    }
  }
  return true;
}

const cStrPair* FirstMatchingPair(const RuleTables& tables, const char* p, unsigned char upper) {
  const auto& pairs = tables.substitutionPairs;
  const SubstitutionIndex& index = tables.pairIndex;
  // The index is used only while it covers as many pairs as the list holds; otherwise the pairs
  // are tried one by one in file order.
  if (index.indexedPairs == pairs.size()) {
    // Every node passed is a `from` that the text holds at `p`; the first
    // pair in file order among them wins.
    std::uint32_t first = SubstitutionIndex::kNoPair;
    std::uint32_t node = *p == '\0' ? SubstitutionIndex::kNoPair : index.firstNode[upper];
    for (std::size_t i = 1; node != SubstitutionIndex::kNoPair; ++i) {
      // A longer `from` does not win by its length: if "A" is pair 1 and "AB" pair 3, the text
      // "ab" still takes pair 1.
      first = std::min(first, index.nodes[node].pair);
      if (p[i] == '\0') break;
      node = index.Child(node, tables.upperTable[static_cast<unsigned char>(p[i])]);
    }
    return first == SubstitutionIndex::kNoPair ? nullptr : &pairs[first];
  }
  for (const cStrPair& pair : pairs) {
    if (PairMatchesAt(tables, pair, p)) return &pair;
  }
  return nullptr;
}

}  // namespace

namespace detail {

unsigned char StartSubstitution(const RuleTables& tables, SubstitutionState& state, const char* p,
                                unsigned char upper) {
  const cStrPair* pair = FirstMatchingPair(tables, p, upper);
  if (pair == nullptr) return tables.substitutionTable[upper];
  state.pair = pair;
  // With `from` "PH" and `to` "F", skip is 2 and pending 1: the first byte yields "F", the second
  // 0.
  state.skip = static_cast<int>(pair->from.size());
  state.pending = static_cast<int>(pair->to.size());
  state.index = 0;
  // This byte is the first of `from`: it is consumed like the ones after it.
  return NextModifiedChar(tables, state, p);
}

}  // namespace detail

void UpperForm(const RuleTables& tables, std::string& s) {
  for (char& c : s) c = static_cast<char>(tables.upperTable[static_cast<unsigned char>(c)]);
}

std::string ModifiedForm(const RuleTables& tables, std::string_view text) {
  // A NUL-terminated copy, so that a pair never looks past the text's end.
  const std::string terminated(text.substr(0, text.find('\0')));
  std::string form;
  // Each text byte yields at most one byte, so this room is enough.
  form.reserve(terminated.size());
  SubstitutionState state;
  for (const char* p = terminated.c_str(); *p != '\0'; ++p) {
    const unsigned char c = NextModifiedChar(tables, state, p);
    if (c != 0) form += static_cast<char>(c);
  }
  return form;
}

std::string TargetKeyText(const RuleTables& tables, const char* start, int n, int resultForm, bool showSymbols) {
  std::string key;
  SubstitutionState state;
  // The limit counts bytes kept, not bytes read, so dropped symbols use up none of it; a negative
  // `n` gives an empty key.
  for (const char* p = start; p < start + std::max(n, 0) && key.size() < kMaxKeyLength; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    const CharacterClass charClass = tables.ClassOf(byte);
    unsigned char c = 0;
    switch (resultForm) {
      case 0:
        if (showSymbols || charClass == Letter) c = byte;
        break;
      case 1:
        if (showSymbols || charClass != Symbol) c = tables.upperTable[byte];
        break;
      default:
        if (showSymbols || charClass != Symbol) c = NextModifiedChar(tables, state, p);
        break;
    }
    if (c != 0) key += static_cast<char>(c);
  }
  return key;
}

}  // namespace varlo
