// Widening the search strings with their generated variants.
//
// Only the strings the list held before the call are expanded, each from its
// compared form, in list order. A variant becomes a new string only when it
// differs, byte for byte, from the compared form of every string then in
// the list: a variant two strings share is added once, after the first of
// them. A generated string is a copy of its origin (position, exclusion,
// order) with an empty `text`, the variant as `compared`, and the origin as
// `source`; the origin stays where it is, so `source` remains valid.
#pragma once

#include <cstddef>
#include <filesystem>

#include <string>

#include "base/language_tables.h"
#include "orthography/genor_log.h"
#include "orthography/genor_rules.h"
#include "search/search_string.h"

namespace varlo {

struct GenerationOutcome {
  std::size_t added = 0;         // generated strings appended to the list
  bool boundReached = false;     // some closure left words out at its bound
  bool genorListFailed = false;  // the Genor list file was asked for and is missing or incomplete
};

// Lists every rule application in `log` when there is one.
[[nodiscard]] GenerationOutcome GenerateVariants(cArrowList& strings, const GenorRules& rules, int level,
                                                 GenorLog* log);

// With `save` on, the Genor list file beside the program is created or
// emptied first and lists this generation; when it cannot be written, the
// variants are generated all the same and `genorListFailed` says so.
[[nodiscard]] GenerationOutcome GenerateVariants(cArrowList& strings, const GenorRules& rules, int level, bool save,
                                                 const std::filesystem::path& programFolder);

// Says that a closure left words out at its bound, in the interface
// language: "Variantes coupées à 4096 mots par chaîne".
[[nodiscard]] std::string VariantBoundText(const LanguageTables& language);

}  // namespace varlo
