/*
 * Checks the help command in its full form, its form for one command, and its refusals. The full
 * text is only sampled, so options can be added without touching the test, while the text for
 * variants is compared whole. Refusals must leave standard output empty and point to the help on
 * standard error.
 */
#include <gtest/gtest.h>

#include "cli_run.h"

namespace varlo::test {
namespace {

TEST(HelpCommand, DescribesEveryCommandOrTheOneNamed) {
  CliFolder folder;
  const CliRun all = folder.Run("help");
  EXPECT_EQ(all.exitCode, 0) << all.err;
  EXPECT_TRUE(all.out.starts_with("usage: varlo-cli dump [--rules FILE] DOCUMENT\n")) << all.out;
  // The line feeds around the parts tie them to the start of a line, so a mention inside a
  // sentence does not count.
  for (const char* part : {"\nvarlo-cli search [OPTIONS] (DOCUMENT | --corpus FILE)\n",
                           "\n  --position any|start|end|middle|whole\n      where the string", "\n  --symbols\n",
                           "\nvarlo-cli variants [--rules FILE] [--level N] WORD...\n"}) {
    EXPECT_NE(all.out.find(part), std::string::npos) << part;
  }
  // The options of search and words are listed once.
  EXPECT_EQ(all.out.find("\n  --corpus FILE\n"), all.out.rfind("\n  --corpus FILE\n"));

  const CliRun one = folder.Run("help variants");
  EXPECT_EQ(one.exitCode, 0) << one.err;
  EXPECT_EQ(one.out,
            "varlo-cli variants [--rules FILE] [--level N] WORD...\n"
            "  prints the orthographic variants the [Genor] rules make of each word, one a line\n"
            "\nOptions:\n"
            "  --rules FILE\n"
            "      the rules file (default: the Rules setting, else Varlo_nac.rul beside the program)\n"
            "  --level N\n"
            "      the generation level (default 1)\n");
}

TEST(HelpCommand, RefusesAnUnknownCommandWithTheUsage) {
  CliFolder folder;
  // The second case names two known commands: help takes one at most.
  for (const char* arguments : {"help frobnicate", "help search words", "frobnicate"}) {
    const CliRun run = folder.Run(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    EXPECT_TRUE(run.err.ends_with("\nRun 'varlo-cli help' for the options.\n")) << run.err;
  }
}

}  // namespace
}  // namespace varlo::test
