#include "search/string_prefix_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace varlo::scan {
namespace {

// Whether string `s` may begin at its first value with `ahead` read after
// it, by the values alone: each value known ahead, up to the index's depth,
// is the string's, until the values cannot be told or the string ends.
bool MayBegin(const std::string& s, const std::vector<int>& ahead) {
  for (std::size_t m = 1; m < s.size() && m < StringPrefixIndex::kDepth; ++m) {
    const int value = m - 1 < ahead.size() ? ahead[m - 1] : StartFilter::kEnded;
    if (value == StartFilter::kUnknown) return true;
    if (value != static_cast<unsigned char>(s[m])) return false;
  }
  return true;
}

TEST(StringPrefixIndex, GivesTheStringsThatMayBeginThereAndNoOther) {
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) {
    // Few letters, so that strings share long beginnings.
    const int letters = 2 + round % 3;
    const auto value = [&] { return static_cast<char>('A' + random() % letters); };
    std::vector<std::string> strings(1 + random() % 40);
    for (std::string& s : strings) {
      s.resize(1 + random() % 11);
      std::generate(s.begin(), s.end(), value);
    }
    std::vector<const std::string*> forms;
    std::vector<int32_t> indexed;
    for (std::size_t k = 0; k < strings.size(); ++k) {
      forms.push_back(&strings[k]);
      if (k % 5 != 4) indexed.push_back(static_cast<int32_t>(k));  // some strings are left out
    }
    StringPrefixIndex index;
    index.Build(forms, indexed);

    for (int start = 0; start < 30; ++start) {
      const auto first = static_cast<unsigned char>(value());
      std::vector<int> ahead(random() % 12);
      for (int& a : ahead) {
        const unsigned roll = random() % 20;
        a = roll == 0 ? StartFilter::kUnknown : roll == 1 ? StartFilter::kEnded : value();
      }
      std::vector<int32_t> expected;
      for (const int32_t k : indexed) {
        const std::string& s = strings[static_cast<std::size_t>(k)];
        if (static_cast<unsigned char>(s[0]) == first && MayBegin(s, ahead)) expected.push_back(k);
      }
      std::size_t read = 0;
      const auto next = [&] { return read < ahead.size() ? ahead[read++] : StartFilter::kEnded; };
      std::vector<int32_t> got;
      index.ForEachCandidate(first, next, [&](int32_t k) { got.push_back(k); });
      std::sort(got.begin(), got.end());
      ASSERT_EQ(got, expected) << "round " << round << ", start " << start;
    }
  }
}

}  // namespace
}  // namespace varlo::scan
