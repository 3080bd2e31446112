#include "orthography/genor_closure.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/code_page_1252.h"
#include "orthography/condition.h"
#include "orthography/genor_fingerprint.h"

namespace varlo {

bool IgnoringCaseLess::operator()(std::string_view a, std::string_view b) const {
  // The words of a closure share long stretches byte for byte, and equal
  // bytes fold alike: the comparison ignoring case starts where they part,
  // found eight bytes at a time.
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t same = 0;
  while (same + 8 <= n && std::memcmp(a.data() + same, b.data() + same, 8) == 0) same += 8;
  while (same < n && a[same] == b[same]) ++same;
  return cp1252::CompareIgnoringCase(a.substr(same), b.substr(same)) < 0;
}

bool RuleApplies(const cGenoa& rule, std::string_view word, int level, std::size_t x) {
  if (rule.level > level) return false;
  if (x > word.size() || word.size() - x < rule.from.size()) return false;
  if (word.compare(x, rule.from.size(), rule.from) != 0) return false;
  return EvaluateCondition(rule.condition, word.data(), static_cast<int>(x), static_cast<int>(word.size())) != 0;
}

namespace {

// The rules of one level that can begin at each byte, in file order: those
// whose `from` begins with the byte, and those with an empty `from`, which
// begin anywhere. A word's bytes then meet only the rules that may apply.
// Rules with the same `from` and `to` are of one group: at one byte, they
// all make the same variant.
class RulesByFirstByte {
 public:
  struct Entry {
    const cGenoa* rule;
    std::size_t group;
    Fingerprint to;  // of the rule's `to`
  };

  RulesByFirstByte(const GenorRules& rules, int level) {
    std::map<std::pair<std::string_view, std::string_view>, std::size_t> groupOf;
    for (const cGenoa& rule : rules.rules) {
      if (rule.level > level) continue;
      const Entry entry{&rule, groupOf.try_emplace({rule.from, rule.to}, groupOf.size()).first->second,
                        Fingerprint(rule.to)};
      if (rule.from.empty()) {
        for (auto& bucket : buckets_) bucket.push_back(entry);
      } else {
        buckets_[static_cast<unsigned char>(rule.from.front())].push_back(entry);
      }
    }
    groups_ = groupOf.size();
  }
  [[nodiscard]] const std::vector<Entry>& At(char byte) const { return buckets_[static_cast<unsigned char>(byte)]; }
  [[nodiscard]] std::size_t Groups() const { return groups_; }

 private:
  std::array<std::vector<Entry>, 256> buckets_;
  std::size_t groups_ = 0;
};

// Calls `apply(entry, x)` for the rules that apply to `word` at every byte x,
// in that order. Unless `every` asks for each application, a rule whose
// group has already made its variant at x is passed over: its condition is
// not even read. True when any rule applied.
template <typename Apply>
bool ForEachApplication(const RulesByFirstByte& rules, std::string_view word, int level, bool every, Apply&& apply) {
  bool applied = false;
  // The byte after the last one at which each group made its variant.
  std::vector<std::size_t> madeBefore(rules.Groups(), 0);
  for (std::size_t x = 0; x < word.size(); ++x) {
    for (const RulesByFirstByte::Entry& entry : rules.At(word[x])) {
      if (!every && madeBefore[entry.group] == x + 1) continue;
      if (!RuleApplies(*entry.rule, word, level, x)) continue;
      applied = true;
      madeBefore[entry.group] = x + 1;
      apply(entry, x);
    }
  }
  return applied;
}

// What `rule` makes of `word` at byte x: the bytes before x, the rule's
// `to`, and at most kMaxVariantTail bytes of what followed its `from`.
std::string MakeVariant(std::string_view word, const cGenoa& rule, std::size_t x) {
  std::string variant(word.substr(0, x));
  variant += rule.to;
  variant += word.substr(x + rule.from.size(), kMaxVariantTail);
  return variant;
}

}  // namespace

bool ExpandOnce(const GenorRules& rules, std::string_view word, const KnownWords& known, int level, GenorLog* log,
                FreshWords& fresh) {
  return ForEachApplication(RulesByFirstByte(rules, level), word, level, log != nullptr,
                            [&](const RulesByFirstByte::Entry& entry, std::size_t x) {
                              std::string variant = MakeVariant(word, *entry.rule, x);
                              if (log) log->Write(word, *entry.rule, variant, x);
                              if (!known.contains(variant)) fresh.insert(std::move(variant));
                            });
}

VariantClosureResult VariantClosure(const GenorRules& rules, std::string_view word, int level, GenorLog* log) {
  if (word.size() > kMaxVariantBytes) return {.words = {std::string(word)}, .boundReached = true};
  VariantClosureResult result;
  const RulesByFirstByte byFirstByte(rules, level);

  KnownWords known{{std::string(word), false}};
  std::unordered_set<Fingerprint, Fingerprint::Hash> knownIndex{Fingerprint(word)};
  // The words found in the current pass, by fingerprint, and those short
  // enough to keep: each is made only the first time it is found.
  std::unordered_set<Fingerprint, Fingerprint::Hash> freshIndex;
  FreshWords fresh;
  std::size_t tries = 0;  // of a rule at a byte
  const auto expand = [&](std::string_view parent) {
    for (char byte : parent) tries += byFirstByte.At(byte).size();
    const PrefixFingerprints prefixes(parent);
    return ForEachApplication(byFirstByte, parent, level, log != nullptr, [&](const auto& entry, std::size_t x) {
      const cGenoa& rule = *entry.rule;
      if (log) log->Write(parent, rule, MakeVariant(parent, rule, x), x);
      const Fingerprint variant = prefixes.OfRewrite(x, rule.from.size(), entry.to, kMaxVariantTail);
      if (knownIndex.contains(variant) || !freshIndex.insert(variant).second) return;
      if (variant.Length() > kMaxVariantBytes) {
        result.boundReached = true;
      } else {
        fresh.insert(MakeVariant(parent, rule, x));
      }
    });
  };
  bool full = false;
  while (!full) {
    bool applied = false;
    // A pass is cut short once it has found more words than the closure
    // may hold; the words it did not reach are expanded by the next one.
    // It is the last once the rules have been tried too often.
    bool cut = false;
    bool spent = false;
    for (auto it = known.rbegin(); it != known.rend() && !cut && !spent; ++it) {
      if (it->second) continue;
      it->second = true;
      applied = expand(it->first) || applied;
      cut = known.size() + freshIndex.size() > kGenorClosureBound;
      spent = tries > kMaxRuleTries;
    }
    full = spent;
    result.boundReached = result.boundReached || spent;
    if (!applied) break;
    freshIndex.clear();
    while (!fresh.empty()) {
      if (known.size() == kGenorClosureBound) {
        result.boundReached = true;
        full = true;
        break;
      }
      std::string variant = std::move(fresh.extract(fresh.begin()).value());
      knownIndex.insert(Fingerprint(variant));
      known.emplace(std::move(variant), false);
    }
    fresh.clear();
  }

  result.words.reserve(known.size());
  for (auto& entry : known) result.words.push_back(entry.first);
  return result;
}

}  // namespace varlo
