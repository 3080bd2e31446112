/*
 * Checks how rules are read from fixture files into a GenorRules, and what becomes of the rules
 * already there. Lines are mapped through the upper table of the RuleTables passed in, so that
 * table must be ready before the load. The highest level is kept beside the rules and has to
 * change with them.
 */
#include "orthography/genor_rules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace varlo {

// GoogleTest finds this by argument-dependent lookup, so it must stand in cGenoa's own namespace;
// inside the unnamed one it would not be found, and a failed comparison would not print the
// fields.
void PrintTo(const cGenoa& rule, std::ostream* out) {
  *out << "{" << rule.level << ", [" << rule.from << "], [" << rule.to << "], [" << rule.condition << "]}";
}

namespace {

std::string Fixture(const std::string& name) { return std::string(VARLO_FIXTURES_DIR) + "/genor/" + name; }

// EXPECT is used because ASSERT cannot return from a function that gives back a value.
GenorRules Load(const std::string& name, const RuleTables& tables = RuleTables()) {
  GenorRules rules;
  EXPECT_TRUE(LoadGenorRules(rules, tables, Fixture(name))) << name;
  return rules;
}

// Quotes protect a comma inside a field and stay part of from and to. Leading zeros in a level do
// not matter: "007" is 7. The maximum is 12 although the last rule has level 7.
TEST(GenorRules, ReadsTheSectionUpperCasedWithQuotedFields) {
  const GenorRules rules = Load("rules.rul");
  const std::vector<cGenoa> expected = {
      {1, "PH", "F", "1"},
      {2, "C", "K", "X+1#'E'&X+1#'I'"},
      {12, "EAU", "O", "X-1=' '"},
      {3, "\",\"", ";", "X=','"},
      {1, "\"A,B\"", "\"C,D\"", "1"},
      {1, "S", "", "X+1=' '"},
      {1, "Y", "I", "X=','|X=' '"},
      {1, "E", "\xC9", "1"},
      {7, "Q", "K", "1"},
  };
  EXPECT_EQ(rules.rules, expected);
  EXPECT_EQ(rules.maxGenorLevel, 12);
}

// The file's 'f' now becomes V. A letter mapped to 0 cuts its line short, so that rule is dropped
// and eight of the nine remain.
TEST(GenorRules, MapsThroughTheRulesUpperTable) {
  RuleTables tables;
  tables.upperTable['f'] = 'V';
  tables.upperTable['Q'] = 0;  // ends the line "007,Q,K,1" before its from
  const GenorRules rules = Load("rules.rul", tables);
  ASSERT_EQ(rules.rules.size(), 8u);
  EXPECT_EQ(rules.rules[0], (cGenoa{1, "PH", "V", "1"}));
  EXPECT_EQ(rules.rules.back(), (cGenoa{1, "E", "\xC9", "1"}));
  EXPECT_EQ(rules.maxGenorLevel, 12);
}

TEST(GenorRules, AcceptsCrLfAndALastLineWithoutEnd) {
  const GenorRules rules = Load("crlf.rul");
  const std::vector<cGenoa> expected = {
      {1, "PH", "F", "1"},
      {4, "OU", "U", "X=0|1"},
      {2, "QU", "K", "1"},
  };
  EXPECT_EQ(rules.rules, expected);
  EXPECT_EQ(rules.maxGenorLevel, 4);
}

// The condition that fits is 1 + 124 * 2 = 249 bytes long. What follows on the same line is read
// as a rule of its own, and its level counts towards the maximum.
TEST(GenorRules, ReadsALongLineAsTwo) {
  const GenorRules rules = Load("long_line.rul");
  std::string condition = "1";
  for (int i = 0; i < 124; ++i) condition += "&1";
  const std::vector<cGenoa> expected = {{1, "A", "B", condition}, {5, "R", "S", "1"}};
  EXPECT_EQ(rules.rules, expected);
  EXPECT_EQ(rules.maxGenorLevel, 5);
}

// The load succeeds, so the old rules go and the maximum falls back to 0.
TEST(GenorRules, AFileWithoutRulesReplacesThoseInForce) {
  for (const char* name : {"no_section.rul", "empty_section.rul"}) {
    GenorRules rules{.rules = {{3, "A", "B", "1"}}, .maxGenorLevel = 3};
    EXPECT_TRUE(LoadGenorRules(rules, RuleTables(), Fixture(name))) << name;
    EXPECT_TRUE(rules.rules.empty()) << name;
    EXPECT_EQ(rules.maxGenorLevel, 0) << name;
  }
}

// Unlike a file without rules, a failed load must leave both the list and its maximum untouched.
TEST(GenorRules, AMissingFileKeepsTheRulesInForce) {
  GenorRules rules{.rules = {{3, "A", "B", "1"}}, .maxGenorLevel = 3};
  EXPECT_FALSE(LoadGenorRules(rules, RuleTables(), Fixture("absent.rul")));
  EXPECT_EQ(rules.rules, (std::vector<cGenoa>{{3, "A", "B", "1"}}));
  EXPECT_EQ(rules.maxGenorLevel, 3);
}

TEST(GenorRules, FreeEmptiesTheRules) {
  GenorRules rules = Load("rules.rul");
  FreeGenorRules(rules);
  EXPECT_TRUE(rules.rules.empty());
  EXPECT_EQ(rules.maxGenorLevel, 0);
}

}  // namespace
}  // namespace varlo
