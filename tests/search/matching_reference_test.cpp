// The scan against a plain reference over many small random texts: within
// each stretch that the strings run through (a word, or a sentence when
// separators are ignored or the context is "Phrase"), the occurrences of a
// string are the leftmost ones that do not overlap and whose first byte the
// position rule allows, less those whose word end the rule then rejects.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "scan_helpers.h"

namespace varlo::test {
namespace {

struct Letter {
  int index;       // in the text
  char upper;
  bool firstOfWord;
  bool lastOfWord;
};

// Occurrences as (start, end) text indices.
std::vector<std::pair<int, int>> Reference(const std::string& text, const std::string& s,
                                           int position, bool throughWords) {
  std::vector<std::pair<int, int>> found;
  std::vector<Letter> stretch;
  auto search = [&] {
    const std::size_t n = s.size();
    std::size_t from = 0;
    while (from + n <= stretch.size()) {
      bool same = true;
      for (std::size_t k = 0; k < n && same; ++k) same = stretch[from + k].upper == s[k];
      const bool first = stretch[from].firstOfWord;
      const bool startAllowed = position == WordStart || position == WholeWord ? first
                                : position == WordMiddle                  ? !first
                                                                           : true;
      if (!same || !startAllowed) {
        ++from;
        continue;
      }
      const bool last = stretch[from + n - 1].lastOfWord;
      const bool endAllowed = position == WordEnd      ? last
                              : position == WordMiddle ? !last
                              : position == WholeWord  ? last
                                                       : true;
      if (endAllowed) found.emplace_back(stretch[from].index, stretch[from + n - 1].index);
      from += n;
    }
    stretch.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '.') {
      if (!stretch.empty()) stretch.back().lastOfWord = true;
      if (c == '.' || !throughWords) search();
      continue;
    }
    const bool first = i == 0 || text[i - 1] == ' ' || text[i - 1] == '.';
    stretch.push_back({static_cast<int>(i), static_cast<char>(c - 'a' + 'A'), first, false});
  }
  return found;
}

TEST(MatchingReference, AgreesOnRandomTexts) {
  const RuleTables tables = TestRules();
  std::mt19937 random(20240611);
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
  for (int round = 0; round < 4000; ++round) {
    std::string text;
    const int length = 1 + pick(24);
    for (int k = 0; k < length; ++k) {
      const int r = pick(10);
      text += r < 4 ? 'a' : r < 8 ? 'b' : r < 9 ? ' ' : '.';
    }
    text += '.';
    std::string s;
    for (int k = 0, n = 1 + pick(4); k < n; ++k) s += pick(3) < 2 ? 'A' : 'B';
    const int position = pick(5);
    const int mode = pick(3);
    Options options;
    options.ignoreSeparators = mode == 1;
    options.context = mode == 2 ? ContextSentence : ContextText;

    SearchRequest request = MakeRequest({{s, position}}, options);
    cTargetList targets;
    Scan(tables, request, text, targets);
    std::vector<std::pair<int, int>> got;
    for (std::size_t t = 0; t < targets.size(); ++t) {
      for (const cStart& o : targets[t].starts) got.emplace_back(o.start, o.start + o.length - 1);
    }
    std::sort(got.begin(), got.end());
    ASSERT_EQ(got, Reference(text, s, position, mode != 0))
        << "string " << s << " position " << position << " mode " << mode << " in \"" << text
        << '"';
  }
}

}  // namespace
}  // namespace varlo::test
