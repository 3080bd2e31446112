#include "orthography/genor_closure.h"

#include "base/code_page_1252.h"
#include "orthography/condition.h"

namespace varlo {

bool IgnoringCaseLess::operator()(std::string_view a, std::string_view b) const {
  return cp1252::CompareIgnoringCase(a, b) < 0;
}

bool RuleApplies(const cGenoa& rule, std::string_view word, int level, std::size_t x) {
  if (rule.level > level) return false;
  if (x > word.size() || word.size() - x < rule.from.size()) return false;
  if (word.compare(x, rule.from.size(), rule.from) != 0) return false;
  return EvaluateCondition(rule.condition, word.data(), static_cast<int>(x),
                           static_cast<int>(word.size())) != 0;
}

bool ExpandOnce(const GenorRules& rules, std::string_view word, const KnownWords& known, int level,
                GenorLog* log, FreshWords& fresh) {
  bool applied = false;
  for (std::size_t x = 0; x < word.size(); ++x) {
    for (const cGenoa& rule : rules.rules) {
      if (!RuleApplies(rule, word, level, x)) continue;
      applied = true;
      std::string variant(word.substr(0, x));
      variant += rule.to;
      variant += word.substr(x + rule.from.size(), kMaxVariantTail);
      if (log) log->Write(word, rule, variant, x);
      if (!known.contains(variant)) fresh.insert(std::move(variant));
    }
  }
  return applied;
}

VariantClosureResult VariantClosure(const GenorRules& rules, std::string_view word, int level,
                                    GenorLog* log) {
  VariantClosureResult result;
  KnownWords known{{std::string(word), false}};
  FreshWords fresh;
  bool full = false;
  while (!full) {
    bool applied = false;
    // A pass is cut short once it has found more words than the closure
    // may hold; the words it did not reach are expanded by the next one.
    bool cut = false;
    for (auto it = known.rbegin(); it != known.rend() && !cut; ++it) {
      if (it->second) continue;
      it->second = true;
      applied = ExpandOnce(rules, it->first, known, level, log, fresh) || applied;
      cut = known.size() + fresh.size() > kGenorClosureBound;
    }
    if (!applied) break;
    while (!fresh.empty()) {
      std::string variant = std::move(fresh.extract(fresh.begin()).value());
      if (variant.size() > kMaxVariantBytes) {
        result.boundReached = true;
      } else if (known.size() == kGenorClosureBound) {
        result.boundReached = true;
        full = true;
        break;
      } else {
        known.emplace(std::move(variant), false);
      }
    }
    fresh.clear();
  }

  result.words.reserve(known.size());
  for (auto& entry : known) result.words.push_back(entry.first);
  return result;
}

}  // namespace varlo
