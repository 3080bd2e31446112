// One plan shared by scans that run at once: each finds, over its own
// text, what a scan with a plan of its own finds there.
#include <gtest/gtest.h>

#include <array>

#include "base/parallel_tasks.h"
#include "scan_helpers.h"
#include "search/scan_plan.h"

namespace varlo::test {
namespace {

// Sentences of words drawn from a few that the strings find, begin, or
// almost find, long enough that two scans of them overlap in time.
std::string Text(unsigned seed) {
  static constexpr const char* kWords[] = {"le",    "chat", "phare", "aaab",   "aab",       "dort",
                                           "chien", "far",  "l'ami", "pha-re", "\xE9t\xE9", "chats"};
  static constexpr const char* kSeparators[] = {" ", " ", " ", ", ", ". ", "\n"};
  std::string text;
  unsigned state = seed;
  while (text.size() < 300'000) {
    state = state * 1103515245u + 12345u;
    text += kWords[(state >> 16) % std::size(kWords)];
    text += kSeparators[(state >> 8) % std::size(kSeparators)];
  }
  return text;
}

struct PlanCase {
  const char* name;
  std::vector<StringSpec> strings;
  Options options;
  const char* filter;  // a filter line, or none
};

Options Sentences(Orthography orthography) {
  Options options;
  options.orthography = orthography;
  options.context = Context::Sentence;
  options.allStrings = true;
  options.inOrder = true;
  return options;
}

Options AcrossWords() {
  Options options;
  options.ignoreSeparators = true;
  options.resultForm = ResultForm::Identical;
  return options;
}

const PlanCase kCases[] = {
    {"sentences, all strings in order, modified",
     {{"CHAT", WordStart, false, 1}, {"FAR", Anywhere, false, 2}, {"CHIEN", WholeWord, true, 0}},
     Sentences(Orthography::Modified),
     nullptr},
    {"across words, strings that fall back", {{"AAB"}, {"LECHAT"}, {"ETE", WordEnd}}, AcrossWords(), nullptr},
    {"words through a filter", {{"CHAT", WordStart}, {"A", WordMiddle}}, Options{}, "f:Filtre=^CH"},
};

void ExpectSharedPlanFindsWhatEachFindsAlone(const PlanCase& c) {
  SCOPED_TRACE(c.name);
  const RuleTables tables = TestRules();
  SearchRequest request = MakeRequest(c.strings, c.options);
  if (c.filter != nullptr) AddFilterPatterns(request.filters, c.filter);
  PrepareStrings(request, tables);
  // A variant of the first string, whose finds count as finds of it.
  auto variant = std::make_unique<cArrow>();
  variant->compared = "KAT";
  variant->source = request.strings[0].get();
  request.strings.push_back(std::move(variant));

  const std::array<std::string, 2> texts = {Text(1), Text(2) + "le kat dort.\n"};
  std::array<std::string, 2> alone;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    cTargetList targets;
    SearchText(texts[i], PagePositions(), request, request.strings, request.filters, "", tables, targets);
    EXPECT_GT(targets.TotalOccurrences(), 0) << i;
    alone[i] = Listing(targets);
  }

  const ScanPlan plan(request, request.strings, request.filters, tables);
  std::array<cTargetList, 2> together;
  RunTasks(2, texts.size(), [&](std::size_t i) { SearchText(texts[i], PagePositions(), plan, "", together[i]); });
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(Listing(together[i]), alone[i]) << i;
}

TEST(SharedPlan, TwoScansOnTwoThreadsFindWhatEachFindsAlone) {
  for (const PlanCase& c : kCases) ExpectSharedPlanFindsWhatEachFindsAlone(c);
}

}  // namespace
}  // namespace varlo::test
