/*
 * Expands each search string by the Genor rules and appends the words the list does not hold yet.
 * The set of compared forms grows with the list, so one look-up settles duplicates of older
 * strings and of variants just added. The saving overload wraps the other with a log.
 */
#include "search/genor_generation.h"

#include <memory>
#include <string>
#include <unordered_set>

#include "orthography/genor_closure.h"

namespace varlo {

std::string VariantBoundText(const LanguageTables& language) {
  // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
  // and the next letter, e, is one.
  return language.TranslateText(
             "Variantes coup\xE9"
             "es \xE0 ") +
         std::to_string(kGenorClosureBound) + language.TranslateText(" mots par cha\xEEne");
}

GenerationOutcome GenerateVariants(cArrowList& strings, const GenorRules& rules, int level, GenorLog* log) {
  GenerationOutcome outcome;
  std::unordered_set<std::string> inList;
  for (const auto& string : strings) inList.insert(string->compared);

  // The count is taken before the list grows, so that generated strings are not expanded in their
  // turn.
  const std::size_t originals = strings.size();
  for (std::size_t i = 0; i < originals; ++i) {
    const cArrow* origin = strings[i].get();
    VariantClosureResult closure = VariantClosure(rules, origin->compared, level, log);
    outcome.boundReached = outcome.boundReached || closure.boundReached;
    for (std::string& word : closure.words) {
      if (inList.contains(word)) continue;
      inList.insert(word);
      // A new string, so that it starts with no scan state of its own.
      auto generated = std::make_unique<cArrow>();
      generated->compared = std::move(word);
      generated->position = origin->position;
      generated->exclude = origin->exclude;
      generated->order = origin->order;
      generated->source = origin;
      strings.push_back(std::move(generated));
      ++outcome.added;
    }
  }
  return outcome;
}

GenerationOutcome GenerateVariants(cArrowList& strings, const GenorRules& rules, int level, bool save,
                                   const std::filesystem::path& programFolder) {
  if (!save) return GenerateVariants(strings, rules, level, nullptr);
  GenorLog log;
  const bool open = log.Open(GenorListPath(programFolder));
  GenerationOutcome outcome = GenerateVariants(strings, rules, level, open ? &log : nullptr);
  // Set after the generation, whose outcome would otherwise overwrite it.
  outcome.genorListFailed = !log.Close();
  return outcome;
}

}  // namespace varlo
