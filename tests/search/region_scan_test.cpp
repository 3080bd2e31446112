// A text searched in regions gives what one scan of it gives, where the
// state a paragraph separator leaves would differ from the initial one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scan_helpers.h"
#include "search/region_scan.h"
#include "search/scan_plan.h"

namespace varlo::test {
namespace {

// What `request` finds in `texts`, searched in turn into one list under
// `label`, on `threads` threads with regions as small as they come.
std::vector<Found> Searched(const RuleTables& tables, SearchRequest& request, const std::vector<std::string>& texts,
                            int threads, std::string_view label = "") {
  PrepareStrings(request, tables);
  request.threads = threads;
  const ScanPlan plan(request, request.strings, request.filters, tables);
  cTargetList targets;
  for (const std::string& text : texts) SearchTextInRegions(text, PagePositions(), plan, label, {64, 1}, targets);
  return Listed(targets);
}

// The pair P- runs on past its symbol and the line feed, and takes the H of
// the next paragraph: the first "hb" compares as B alone.
TEST(RegionScan, APairStillRunningAtAParagraphKeepsTheTextWhole) {
  RuleTables tables = TestRules();
  tables.substitutionPairs.push_back({"P-", "F"});
  IndexSubstitutionPairs(tables);
  Options options;
  options.orthography = Orthography::Modified;
  SearchRequest request = MakeRequest({{"HB", WordStart}}, options);
  const std::vector<std::string> text{"ap-\nhb.\nhb.\n"};
  const std::vector<Found> expected{{"HB", {10}}};
  EXPECT_EQ(Searched(tables, request, text, 1), expected);
  EXPECT_EQ(Searched(tables, request, text, 4), expected);
}

// A document searched twice under one label, as a corpus that names it
// twice: the second search adds no occurrence at a start the first found.
TEST(RegionScan, ALabelSearchedAgainKeepsOneOccurrenceAtEachStart) {
  const RuleTables tables = TestRules();
  SearchRequest request = MakeRequest({{"chat"}}, Options());
  const std::vector<std::string> twice(2, "le chat.\nun chat.\nle chat noir.\n");
  const std::vector<Found> expected{{"CHAT", {3, 13, 23}}};
  EXPECT_EQ(Searched(tables, request, twice, 1, "lettre.txt | C:\\"), expected);
  EXPECT_EQ(Searched(tables, request, twice, 4, "lettre.txt | C:\\"), expected);
}

}  // namespace
}  // namespace varlo::test
