// The scan with its prefilter, with masks of 8 buckets and of 16, through
// each vector kernel that this processor runs and through their plain
// twin, and with the pair filter in place of the masks, against the scan
// that reads every byte from its tables and steps at every separator: the
// same targets, every field of every occurrence alike, over random rules,
// random texts and random requests. The prefilter is used here even where
// it holds too much of the text to pay, so that every search goes through
// it; and once as the program chooses.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/simd/instruction_sets.h"
#include "scan_helpers.h"
#include "search/scan_prefilter.h"

namespace varlo::test {
namespace {

class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}
  int Below(int n) { return static_cast<int>(engine_() % static_cast<uint32_t>(n)); }
  bool OneIn(int n) { return Below(n) == 0; }
  template <typename T>
  const T& Of(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }

 private:
  std::mt19937 engine_;
};

// Letters in both cases, accented ones among them, as code page 1252
// writes them.
const std::vector<unsigned char> kLetters = {'a', 'e', 'i', 'l', 'p', 'h', 's',  't',  'u',  'q',
                                             'A', 'E', 'L', 'P', 'S', 'T', 0xE9, 0xC9, 0xE8, 0xF4};
// Bytes that the rules may make separators or symbols, markers and line
// breaks among them.
const std::vector<unsigned char> kOthers = {' ', ' ', '.', ',', '\n', '\r', '-', '\'', '!', 0xB1, 0xAD, 0xA0, '1'};

// Rules with random classes, upper-case forms and substitutions, single
// and of several bytes.
RuleTables RandomRules(Random& random) {
  RuleTables tables;
  const int classes[] = {Letter, Symbol, WordSeparator, SentenceSeparator, ParagraphSeparator};
  for (const unsigned char c : kOthers) tables.charClass[c] = static_cast<unsigned char>(classes[random.Below(5)]);
  tables.charClass[' '] = WordSeparator;
  tables.upperTable[0xE9] = 0xC9;
  tables.upperTable[0xE8] = random.OneIn(2) ? 0xC8 : 'E';
  for (int k = random.Below(4); k > 0; --k) {
    tables.substitutionTable[tables.upperTable[random.Of(kLetters)]] = tables.upperTable[random.Of(kLetters)];
  }
  const std::vector<std::string> froms = {"PH", "QU", "AU", "SS", "EAU", "AULT", "TH", "E-", "S.", "LL", "\xC9T"};
  const std::vector<std::string> tos = {"F", "K", "O", "S", "", "AUT", "T", "E"};
  for (int k = random.Below(5); k > 0; --k) {
    std::string from = random.Of(froms);
    std::string to = random.Of(tos);
    if (to.size() > from.size()) to.resize(from.size());
    tables.substitutionPairs.push_back({from, to});
  }
  IndexSubstitutionPairs(tables);
  return tables;
}

std::string RandomString(Random& random) {
  std::string s;
  for (int k = 0, n = 1 + random.Below(random.OneIn(4) ? 9 : 4); k < n; ++k) {
    s += static_cast<char>(random.OneIn(12) ? random.Of(kOthers) : random.Of(kLetters));
  }
  return s;
}

// Up to a few kilobytes, so that the blocks of the vector kernels and the
// bytes left after them are both met, with the strings written in now and
// then.
std::string RandomText(Random& random, const std::vector<StringSpec>& strings) {
  std::string text;
  for (int k = 0, length = random.OneIn(3) ? random.Below(4000) : random.Below(300); k < length; ++k) {
    if (random.OneIn(10)) {
      std::string s = random.Of(strings).text;
      if (random.OneIn(2)) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      }
      text += s;
    } else {
      text += static_cast<char>(random.OneIn(4) ? random.Of(kOthers) : random.Of(kLetters));
    }
  }
  return text;
}

struct Search {
  RuleTables tables;
  std::vector<StringSpec> strings;
  Options options;
  std::string filters;  // a filter line, or none
  std::string text;
};

Search RandomSearch(Random& random) {
  Search search;
  search.tables = RandomRules(random);
  for (int k = 0, n = 1 + random.Below(random.OneIn(3) ? 12 : 3); k < n; ++k) {
    search.strings.push_back({RandomString(random), random.Below(5), random.OneIn(6), random.Below(3)});
  }
  Options& o = search.options;
  o.orthography = static_cast<Orthography>(random.Below(3));
  o.context = static_cast<Context>(random.Below(4));
  o.ignoreSeparators = random.OneIn(2);
  o.allStrings = random.OneIn(4);
  o.inOrder = random.OneIn(5);
  o.resultForm = static_cast<ResultForm>(random.Below(3));
  o.showSymbols = random.OneIn(2);
  if (random.OneIn(5)) search.filters = "T:Test=" + std::string(random.OneIn(2) ? "^" : "") + RandomString(random);
  search.text = RandomText(random, search.strings);
  return search;
}

// Every field of every target and occurrence that a scan fills.
std::string Found(const Search& search) {
  SearchRequest request = MakeRequest(search.strings, search.options);
  if (!search.filters.empty()) AddFilterPatterns(request.filters, search.filters);
  cTargetList targets;
  Scan(search.tables, request, search.text, targets);
  return Listing(targets);
}

// The ways of passing over the bytes, the first the plain engine.
struct Way {
  std::string name;
  scan::PrefilterUse use;
};

std::vector<Way> Ways() {
  std::vector<Way> ways = {{"tables alone", {false, simd::InstructionSet::Plain, false, 0}},
                           {"as chosen", {true, simd::Widest(), false, 0}},
                           {"pair filter", {true, simd::Widest(), true, 0, true}}};
  const std::pair<const char*, simd::InstructionSet> sets[] = {{"plain twin", simd::InstructionSet::Plain},
                                                               {"SSE4.1", simd::InstructionSet::Sse41},
                                                               {"AVX2", simd::InstructionSet::Avx2}};
  for (const auto& [name, set] : sets) {
    if (!simd::Runs(set)) continue;
    for (const int lanes : {1, 2}) {
      ways.push_back({std::string(name) + ", " + std::to_string(8 * lanes) + " buckets", {true, set, true, lanes}});
    }
  }
  return ways;
}

class PrefilterDifferential : public testing::TestWithParam<uint32_t> {
 protected:
  void TearDown() override { scan::SetPrefilterUse(chosen_); }

 private:
  const scan::PrefilterUse chosen_ = scan::CurrentPrefilterUse();
};

TEST_P(PrefilterDifferential, FindsWhatTheTablesAloneFind) {
  Random random(GetParam());
  const std::vector<Way> ways = Ways();
  for (int round = 0; round < 150; ++round) {
    const Search search = RandomSearch(random);
    scan::SetPrefilterUse(ways[0].use);
    const std::string expected = Found(search);
    for (std::size_t w = 1; w < ways.size(); ++w) {
      scan::SetPrefilterUse(ways[w].use);
      ASSERT_EQ(Found(search), expected) << ways[w].name << ", round " << round << ", text of " << search.text.size()
                                         << " bytes";
    }
  }
}

// Add a seed where a search once went wrong.
INSTANTIATE_TEST_SUITE_P(Seeds, PrefilterDifferential, testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 20261221u));

}  // namespace
}  // namespace varlo::test
