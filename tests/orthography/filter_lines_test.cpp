#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/language_tables.h"
#include "orthography/rules_file.h"
#include "orthography/rules_text.h"

namespace varlo {
namespace {

using test::RulesFromText;

const RuleTables kTables =
    RulesFromText("[Filters]\nA\nAB:Double=X\nA:Avec=^PRE,MENT$\nB:Sans\n:Vide=Y\nA:Second=Z\nC=D:=E\n");

TEST(FilterLines, FindsTheFirstLineWithTheCodeAndAColon) {
  struct Case {
    std::string code;
    const char* line;
  };
  const Case cases[] = {
      {"A", "A:Avec=^PRE,MENT$"},
      {"AB", "AB:Double=X"},
      {"B", "B:Sans"},
      {"", ":Vide=Y"},
      {"a", nullptr},
      {"C", nullptr},
      {"Z", nullptr},
      {"A:Avec", nullptr},
  };
  for (const Case& c : cases) {
    const std::string* found = FindFilterLine(kTables, c.code);
    if (c.line == nullptr) {
      EXPECT_EQ(found, nullptr) << '"' << c.code << '"';
    } else {
      ASSERT_NE(found, nullptr) << '"' << c.code << '"';
      EXPECT_EQ(*found, c.line) << '"' << c.code << '"';
    }
  }
}

TEST(FilterLines, EntriesShowTheCodeAndTheTranslatedHeading) {
  LanguageTables language;
  language.SetMessage("Avec", "With");
  language.SetMessage("Sans", "Without");
  language.SetMessage("ide", "IDE");
  // The heading runs from the third byte to the first '=', or to the line's
  // end without one; a '=' within the first two bytes leaves it empty.
  const std::vector<std::string> expected = {
      "A", "AB:Double", "A:With", "B:Without", ":VIDE", "A:Second", "C=",
  };
  EXPECT_EQ(FilterListEntries(kTables, language), expected);
}

}  // namespace
}  // namespace varlo
