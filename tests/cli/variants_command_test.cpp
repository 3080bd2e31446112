/*
 * Checks which forms the `variants` command prints for the words it is given, and that a missing
 * word or a level that is no number ends with exit code 2.
 */
#include <gtest/gtest.h>

#include "cli_run.h"

namespace varlo::test {
namespace {

TEST(VariantsCommand, PrintsEachClosureInItsOrderUpToTheLevel) {
  struct Case {
    const char* arguments;
    const char* out;
  };
  // At level 2, two words give six lines with no form repeated; without the option, "eaus" stops
  // at EAU and EAUS.
  const Case cases[] = {
      {"eaus", "EAU\nEAUS\n"},
      {"--level 2 eaus Eaux", "EAU\nEAUS\nO\nOS\nEAUX\nOX\n"},
      {"ville", "VILLE\n"},
  };
  CliFolder folder;
  for (const Case& c : cases) {
    const CliRun run = folder.Run(std::string("variants --rules search.rul ") + c.arguments);
    EXPECT_EQ(run.exitCode, 0) << c.arguments << run.err;
    EXPECT_EQ(run.out, c.out) << c.arguments;
  }
}

TEST(VariantsCommand, RejectsAMissingWordAndABadLevel) {
  CliFolder folder;
  EXPECT_EQ(folder.Run("variants --rules search.rul").exitCode, 2);
  EXPECT_EQ(folder.Run("variants --rules search.rul --level x eaus").exitCode, 2);
}

}  // namespace
}  // namespace varlo::test
