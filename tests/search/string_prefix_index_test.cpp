#include "search/string_prefix_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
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
    // Some strings are left out; the index takes the others in the order
    // of their bytes.
    std::vector<int32_t> indexed;
    for (std::size_t k = 0; k < strings.size(); ++k) {
      if (k % 5 != 4) indexed.push_back(static_cast<int32_t>(k));
    }
    std::sort(indexed.begin(), indexed.end(), [&](int32_t a, int32_t b) {
      return strings[static_cast<std::size_t>(a)] < strings[static_cast<std::size_t>(b)];
    });
    std::vector<std::string_view> forms;
    for (const int32_t k : indexed) forms.emplace_back(strings[static_cast<std::size_t>(k)]);
    StringPrefixIndex index;
    index.Build(forms);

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
      index.ForEachCandidate(first, next, [&](int32_t f) { got.push_back(indexed[static_cast<std::size_t>(f)]); });
      std::sort(got.begin(), got.end());
      std::sort(expected.begin(), expected.end());
      ASSERT_EQ(got, expected) << "round " << round << ", start " << start;
    }
  }
}

}  // namespace
}  // namespace varlo::scan
