// The variant rules of a rules file's [Genor] section and their loader.
//
// A rule rewrites `from` into `to` wherever its `condition` holds, at every
// generation level of at least `level`. Every rule held has a non-empty
// `from` and `condition`; all three strings went through the upper-case
// table, so they hold no byte that table maps to 0. Rules keep file order,
// and `maxGenorLevel` is the highest level among them (0 with no rule).
//
// A [Genor] line is "level,from,to,condition". A field that begins with a
// double quote runs at least to the next double quote, so commas inside the
// quotes do not end it; the quotes stay in the field. The condition is
// everything after the third comma. A line without its three commas, or
// with an empty `from` or condition, is skipped silently, like every other
// malformed line of a rules file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "orthography/rule_tables.h"

namespace varlo {

struct cGenoa {
  std::int32_t level = 0;
  std::string from;
  std::string to;
  std::string condition;

  bool operator==(const cGenoa&) const = default;
};

using cGenoaList = std::vector<cGenoa>;

struct GenorRules {
  cGenoaList rules;
  std::int32_t maxGenorLevel = 0;
};

// Replaces `rules` with the [Genor] rules of the file at `path`, upper-cased
// through `tables.upperTable`. False, with `rules` unchanged, when the file
// cannot be opened; a file without a [Genor] line leaves no rule.
[[nodiscard]] bool LoadGenorRules(GenorRules& rules, const RuleTables& tables, const std::string& path);

// Frees every rule; `maxGenorLevel` becomes 0.
void FreeGenorRules(GenorRules& rules);

}  // namespace varlo
