// The process-wide tables read from a rules file: marker characters,
// upper-case mapping, one-character substitutions, character classes, vowel
// and consonant sets, multi-character substitutions and filter lines.
//
// Every table is indexed by an unsigned code page 1252 byte. A
// default-constructed RuleTables holds the defaults that stand until a rules
// file is read; the loader and the comparison code live in their own files.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "document/marker_chars.h"

namespace varlo {

// Classes of `charClass`.
enum CharacterClass : unsigned char {
  Letter = 0,
  Symbol = 1,
  WordSeparator = 2,
  SentenceSeparator = 3,
  ParagraphSeparator = 4,
};

// One multi-character substitution, stored exactly as the rules file wrote it.
// `from` holds at least 2 bytes; `to` is never longer than `from`.
struct cStrPair {
  std::string from;
  std::string to;
};

// The substitution pairs as a trie over the bytes of their `from`, so that
// the first pair in file order that matches at a byte is found by reading
// the text once along the trie, however many pairs share a beginning. A
// byte no pair can begin is passed after one look-up, and one whose next
// byte no pair continues with after two. It covers the first `indexedPairs`
// pairs; a list that has since grown or shrunk is tried pair by pair
// instead, with the same results.
struct SubstitutionIndex {
  static constexpr std::uint32_t kNoPair = UINT32_MAX;
  struct Node {
    std::uint32_t pair = kNoPair;  // the first pair in file order whose `from` ends here
    // Its children in `edges`, ordered by byte.
    std::uint32_t edgeFrom = 0;
    std::uint32_t edgeTo = 0;
  };
  // Pairs beginning with byte b: start[b] .. start[b + 1] - 1, counted.
  std::array<std::uint32_t, 257> start{};
  // Node 0 is the root, where no byte has been read.
  std::vector<Node> nodes;
  std::vector<std::pair<unsigned char, std::uint32_t>> edges;
  // second[b][c]: some pair begins with b, c (or is b alone).
  std::array<std::bitset<256>, 256> second{};
  // The child of the root by each byte, or kNoPair: the first look-up of
  // every substitution tried, taken without a search among the root's
  // many children.
  std::array<std::uint32_t, 256> firstNode{};
  std::size_t indexedPairs = 0;

  // The child of `node` by `byte`, or kNoPair.
  [[nodiscard]] std::uint32_t Child(std::uint32_t node, unsigned char byte) const;
};

struct RuleTables {
  RuleTables();

  MarkerChars markers;
  std::array<unsigned char, 256> upperTable{};
  std::array<unsigned char, 256> substitutionTable{};
  std::array<unsigned char, 256> charClass{};
  std::bitset<256> vowelSet;
  std::bitset<256> consonantSet;
  std::vector<cStrPair> substitutionPairs;
  std::vector<std::string> filterLines;
  SubstitutionIndex pairIndex;

  [[nodiscard]] unsigned char Upper(unsigned char c) const { return upperTable[c]; }
  [[nodiscard]] CharacterClass ClassOf(unsigned char c) const { return static_cast<CharacterClass>(charClass[c]); }
};

// Rebuilds `pairIndex` from `substitutionPairs`. The rules loader calls it;
// code that edits pairs in place afterwards calls it again.
void IndexSubstitutionPairs(RuleTables& tables);

}  // namespace varlo
