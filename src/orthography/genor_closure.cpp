#include "orthography/genor_closure.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <unordered_set>

#include "base/code_page_1252.h"
#include "orthography/condition.h"

namespace varlo {

bool IgnoringCaseLess::operator()(std::string_view a, std::string_view b) const {
  // The words of a closure share long stretches byte for byte, and equal
  // bytes fold alike: the comparison ignoring case starts where they part.
  const std::size_t n = std::min(a.size(), b.size());
  const std::size_t same = static_cast<std::size_t>(
      std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n), b.begin()).first - a.begin());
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
class RulesByFirstByte {
 public:
  RulesByFirstByte(const GenorRules& rules, int level) {
    for (const cGenoa& rule : rules.rules) {
      if (rule.level > level) continue;
      if (rule.from.empty()) {
        for (auto& bucket : buckets_) bucket.push_back(&rule);
      } else {
        buckets_[static_cast<unsigned char>(rule.from.front())].push_back(&rule);
      }
    }
  }
  [[nodiscard]] const std::vector<const cGenoa*>& At(char byte) const {
    return buckets_[static_cast<unsigned char>(byte)];
  }

 private:
  std::array<std::vector<const cGenoa*>, 256> buckets_;
};

// Rewrites `word` by every rule that applies, at every byte, and hands each
// variant to `take`. True when any rule applied.
template <typename Take>
bool ForEachVariant(const RulesByFirstByte& rules, std::string_view word, int level, GenorLog* log, Take&& take) {
  bool applied = false;
  for (std::size_t x = 0; x < word.size(); ++x) {
    for (const cGenoa* rule : rules.At(word[x])) {
      if (!RuleApplies(*rule, word, level, x)) continue;
      applied = true;
      std::string variant(word.substr(0, x));
      variant += rule->to;
      variant += word.substr(x + rule->from.size(), kMaxVariantTail);
      if (log) log->Write(word, *rule, variant, x);
      take(std::move(variant));
    }
  }
  return applied;
}

struct FoldTable {
  unsigned char folded[256];
  FoldTable() {
    for (int byte = 0; byte < 256; ++byte) {
      folded[byte] = cp1252::FoldCase(static_cast<unsigned char>(byte));
    }
  }
};

const FoldTable& Folds() {
  static const FoldTable table;
  return table;
}

// A word with its hash ignoring case, made once per variant and used for
// every lookup of it. Two words are one when they have the same length and
// fold byte for byte alike, as under IgnoringCaseLess.
struct FoldedKey {
  std::string_view word;
  std::size_t hash;

  explicit FoldedKey(std::string_view w) : word(w), hash(HashIgnoringCase(w)) {}

  bool operator==(const FoldedKey& other) const {
    if (hash != other.hash) return false;
    if (word == other.word) return true;
    const FoldTable& folds = Folds();
    return std::ranges::equal(word, other.word, [&](char x, char y) {
      return folds.folded[static_cast<unsigned char>(x)] == folds.folded[static_cast<unsigned char>(y)];
    });
  }

  // Eight folded bytes at a time, so that the lookups keep pace with the
  // rewriting that made the word.
  static std::size_t HashIgnoringCase(std::string_view w) {
    const FoldTable& folds = Folds();
    std::uint64_t hash = w.size();
    for (std::size_t i = 0; i < w.size(); i += 8) {
      std::uint64_t block = 0;
      const std::size_t end = std::min(w.size(), i + 8);
      for (std::size_t k = i; k < end; ++k) {
        block = (block << 8) | folds.folded[static_cast<unsigned char>(w[k])];
      }
      hash = std::rotl((hash ^ block) * 0x9E3779B97F4A7C15u, 29);
    }
    return static_cast<std::size_t>(hash ^ (hash >> 32));
  }
};

struct FoldedKeyHash {
  std::size_t operator()(const FoldedKey& key) const { return key.hash; }
};

// The words of the closure and of the current pass, by hash. The keys point
// into the nodes of `known` and `fresh`, which do not move.
using WordIndex = std::unordered_set<FoldedKey, FoldedKeyHash>;

}  // namespace

bool ExpandOnce(const GenorRules& rules, std::string_view word, const KnownWords& known, int level, GenorLog* log,
                FreshWords& fresh) {
  return ForEachVariant(RulesByFirstByte(rules, level), word, level, log, [&](std::string&& variant) {
    if (!known.contains(variant)) fresh.insert(std::move(variant));
  });
}

VariantClosureResult VariantClosure(const GenorRules& rules, std::string_view word, int level, GenorLog* log) {
  if (word.size() > kMaxVariantBytes) return {.words = {std::string(word)}, .boundReached = true};
  VariantClosureResult result;
  const RulesByFirstByte byFirstByte(rules, level);
  KnownWords known{{std::string(word), false}};
  WordIndex knownIndex{FoldedKey(known.begin()->first)};
  FreshWords fresh;
  WordIndex freshIndex;
  const auto takeFresh = [&](std::string&& variant) {
    FoldedKey key(variant);
    if (knownIndex.contains(key) || freshIndex.contains(key)) return;
    key.word = *fresh.insert(std::move(variant)).first;
    freshIndex.insert(key);
  };
  bool full = false;
  while (!full) {
    bool applied = false;
    // A pass is cut short once it has found more words than the closure
    // may hold; the words it did not reach are expanded by the next one.
    bool cut = false;
    for (auto it = known.rbegin(); it != known.rend() && !cut; ++it) {
      if (it->second) continue;
      it->second = true;
      applied = ForEachVariant(byFirstByte, it->first, level, log, takeFresh) || applied;
      cut = known.size() + fresh.size() > kGenorClosureBound;
    }
    if (!applied) break;
    freshIndex.clear();
    while (!fresh.empty()) {
      std::string variant = std::move(fresh.extract(fresh.begin()).value());
      if (variant.size() > kMaxVariantBytes) {
        result.boundReached = true;
      } else if (known.size() == kGenorClosureBound) {
        result.boundReached = true;
        full = true;
        break;
      } else {
        knownIndex.insert(FoldedKey(known.emplace(std::move(variant), false).first->first));
      }
    }
    fresh.clear();
  }

  result.words.reserve(known.size());
  for (auto& entry : known) result.words.push_back(entry.first);
  return result;
}

}  // namespace varlo
