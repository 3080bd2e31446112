// Random texts, random rules and random requests, each searched by one scan
// of the whole text and again in every way a search may run, compared byte
// for byte: every target with every field, every occurrence with every
// field, in the order listed.
//
// The ways a search runs are the rows of kWays: a row says how many threads
// the run may use and how finely the text is cut (regions far smaller than
// a real run makes, so that a short text is cut at nearly every paragraph).
// A new way of running a scan is one more column there.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "document/mark.h"
#include "scan_helpers.h"
#include "search/page_positions.h"
#include "search/region_scan.h"
#include "search/scan_plan.h"
#include "search/search_run.h"

namespace varlo {
namespace {

struct Way {
  int threads;
  RegionSizes sizes;
};

constexpr Way kWays[] = {
    {1, {4, 1}},
    {2, {4, 1}},
    {7, {4, 1}},
    {7, {64, 1}},
};

// The bytes the random texts are made of. The first ones are letters in
// every rule set, so that words are long enough to hold the strings; the
// others take a random class.
constexpr std::string_view kLetters = "abcph\xE9";
constexpr std::string_view kOthers = " .,\n\r-'\xB1\xF2!x";

// A byte from `bytes`.
char OneOf(std::mt19937& random, std::string_view bytes) {
  return bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random)];
}

bool Chance(std::mt19937& random, int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; }

int Below(std::mt19937& random, int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

// A word of 1 to `longest` letters, upper case or not, as the text or a
// string would hold it.
std::string Word(std::mt19937& random, int longest) {
  std::string word;
  for (int n = 1 + Below(random, longest); n > 0; --n) {
    char c = OneOf(random, kLetters);
    if (Chance(random, 20) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    word += c;
  }
  return word;
}

// Rules in which the line feed always ends paragraphs and the other bytes
// of kOthers are separators of any class, symbols or letters; upper case
// and substitutions of single letters; and pairs over the upper-case
// letters or, in one rule set of two, over symbols and separators too, or
// lengthening, which keep a substituting search whole.
RuleTables RandomRules(std::mt19937& random) {
  RuleTables tables;
  for (const char c : kOthers) tables.charClass[static_cast<unsigned char>(c)] = static_cast<unsigned char>(Below(random, 5));
  tables.charClass['\n'] = ParagraphSeparator;
  tables.upperTable[0xE9] = 0xC9;
  tables.substitutionTable[0xC9] = 'E';
  if (Chance(random, 50)) tables.substitutionTable['C'] = 'B';
  const bool wild = Chance(random, 50);
  static constexpr std::string_view kUpper = "ABCPH\xC9";
  for (int n = Below(random, 5); n > 0; --n) {
    std::string from(1, OneOf(random, kUpper));
    for (int more = 1 + Below(random, 2); more > 0; --more) {
      from += OneOf(random, wild && Chance(random, 40) ? kOthers : kUpper);
    }
    std::string to = wild && Chance(random, 20) ? from + "A" : from.substr(0, static_cast<std::size_t>(Below(random, 3)));
    tables.substitutionPairs.push_back({from, to});
  }
  IndexSubstitutionPairs(tables);
  return tables;
}

// Paragraphs of words between separators, with symbols and the bytes of
// markers among them.
std::string RandomText(std::mt19937& random) {
  std::string text;
  for (int words = 20 + Below(random, 400); words > 0; --words) {
    text += Word(random, 5);
    if (Chance(random, 15)) text += OneOf(random, "-'\xB1");
    if (Chance(random, 70)) text += OneOf(random, kOthers);
    if (Chance(random, 10)) text += '\n';
  }
  if (Chance(random, 70)) text += OneOf(random, ".\n");
  return text;
}

// Page and folio marks at random view positions of a text of `size` bytes.
cMarkList RandomMarks(std::mt19937& random, std::size_t size) {
  cMarkList marks;
  int pos = 0;
  for (int n = Below(random, 8); n > 0; --n) {
    pos += Below(random, static_cast<int>(size) / 4 + 1);
    cMark mark;
    mark.pos = pos;
    mark.kind = Chance(random, 50) ? MarkPage : MarkFolio;
    mark.number = n;
    mark.side = mark.kind == MarkFolio ? 1 + Below(random, 2) : 0;
    marks.push_back(mark);
  }
  return marks;
}

// Strings of the user with random positions, exclusion and order, and now
// and then a generated one of a user string, its compared form set as the
// variants step sets it.
SearchRequest RandomRequest(std::mt19937& random, const RuleTables& tables) {
  SearchRequest request;
  for (int n = 1 + Below(random, 4); n > 0; --n) {
    auto s = std::make_unique<cArrow>();
    s->SetValue(Word(random, 3));
    s->position = static_cast<int16_t>(Below(random, 5));
    s->exclude = Chance(random, 15);
    s->order = Below(random, 3);
    request.strings.push_back(std::move(s));
  }
  request.SetOrthography(static_cast<Orthography>(Below(random, 4)));
  request.context = static_cast<Context>(Below(random, 4));
  request.ignoreSeparators = Chance(random, 50);
  request.allStrings = Chance(random, 30);
  request.inOrder = Chance(random, 30);
  SetResultForm(request, static_cast<ResultForm>(Below(random, 3)), Chance(random, 50));
  if (Chance(random, 20)) AddFilterPatterns(request.filters, Chance(random, 50) ? "x=^A,B$" : "x=PH,^C$");
  PrepareStrings(request, tables);
  if (request.generate) {
    const std::size_t users = request.strings.size();
    for (int n = Below(random, 3); n > 0; --n) {
      auto generated = std::make_unique<cArrow>();
      generated->compared = request.strings[static_cast<std::size_t>(Below(random, static_cast<int>(users)))]->compared;
      generated->compared += "B";
      generated->source = request.strings[static_cast<std::size_t>(Below(random, static_cast<int>(users)))].get();
      request.strings.push_back(std::move(generated));
    }
  }
  return request;
}

// What a search finds in `texts`, searched one after the other into one
// list under one label, as a corpus that names one document twice does.
std::string Found(const std::vector<std::string>& texts, const PagePositions& pages, SearchRequest& request,
                  const RuleTables& tables, std::string_view label, const Way& way) {
  request.threads = way.threads;
  const ScanPlan plan(request, request.strings, request.filters, tables);
  cTargetList targets;
  for (const std::string& text : texts) SearchTextInRegions(text, pages, plan, label, way.sizes, targets);
  return test::Listing(targets);
}

constexpr uint32_t kSeeds[] = {1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377, 610, 987, 1597};

TEST(Differential, EveryWayOfRunningFindsWhatOneScanFinds) {
  const Way whole{1, {1, std::size_t{1} << 40}};
  for (const uint32_t seed : kSeeds) {
    std::mt19937 random(seed);
    const RuleTables tables = RandomRules(random);
    for (int requests = 0; requests < 8; ++requests) {
      std::vector<std::string> texts{RandomText(random)};
      // A corpus may name one document twice.
      if (Chance(random, 20)) texts.push_back(Chance(random, 50) ? texts.front() : RandomText(random));
      const cMarkList marks = RandomMarks(random, texts.front().size());
      const PagePositions pages(marks);
      SearchRequest request = RandomRequest(random, tables);
      const std::string label = Chance(random, 30) ? "lettre.txt | C:\\corpus\\" : "";
      const std::string expected = Found(texts, pages, request, tables, label, whole);
      for (const Way& way : kWays) {
        EXPECT_EQ(Found(texts, pages, request, tables, label, way), expected)
            << "seed " << seed << ", request " << requests << ", " << way.threads << " threads, "
            << way.sizes.perThread << " regions a thread";
      }
    }
  }
}

}  // namespace
}  // namespace varlo
