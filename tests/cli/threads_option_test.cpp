/*
 * Runs the command line tool with different `--threads` values. The first test gives both commands
 * values that are no whole number from 1 to 1024 and expects exit code 2, a message that repeats
 * the value, and the usage text. The second takes a run on one thread as the reference and
 * compares exit code, output and error text of the other runs with it. Both tests append their
 * options to the same command prefixes.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli_run.h"

namespace varlo::test {
namespace {

constexpr const char* kCommands[] = {"search --rules search.rul -s ville -s fare", "words --rules search.rul"};

TEST(ThreadsOption, AnythingButAWholeNumberOfThreadsIsAUsageError) {
  struct Case {
    const char* value;
    const char* message;
  };
  // The twenty nines exceed what 64 bits hold, so a parser that wraps round on overflow would fail
  // here. `''` arrives as an empty value: the message ends right after "not ".
  const Case cases[] = {
      {"0", "--threads takes a number from 1 to 1024, not 0"},
      {"-4", "--threads takes a number from 1 to 1024, not -4"},
      {"two", "--threads takes a number from 1 to 1024, not two"},
      {"2.5", "--threads takes a number from 1 to 1024, not 2.5"},
      {"1025", "--threads takes a number from 1 to 1024, not 1025"},
      {"99999999999999999999", "--threads takes a number from 1 to 1024, not 99999999999999999999"},
      {"''", "--threads takes a number from 1 to 1024, not \n"},
  };
  CliFolder folder;
  for (const char* command : kCommands) {
    for (const Case& c : cases) {
      const std::string arguments = std::string(command) + " --threads " + c.value + " chronicle.txt";
      const CliRun run = folder.Run(arguments);
      EXPECT_EQ(run.exitCode, 2) << arguments;
      EXPECT_NE(run.err.find(c.message), std::string::npos) << arguments << "\n" << run.err;
      EXPECT_NE(run.err.find("usage: varlo-cli"), std::string::npos) << arguments;
    }
    // With the option last on the line there is no value to judge, which has a message of its own.
    const CliRun last = folder.Run(std::string(command) + " chronicle.txt --threads");
    EXPECT_EQ(last.exitCode, 2) << command;
    EXPECT_NE(last.err.find("--threads needs a value"), std::string::npos) << command << "\n" << last.err;
  }
}

TEST(ThreadsOption, ACorpusGivesTheSameOutputAtAnyNumberOfThreads) {
  CliFolder folder;
  for (const char* command : kCommands) {
    const std::string run = std::string(command) + " --extracts sentences --corpus corpus.cor";
    const CliRun alone = folder.Run(run + " --threads 1");
    EXPECT_EQ(alone.exitCode, 1) << alone.err;  // corpus.cor names a missing document
    // Without this check, runs that all print nothing would compare equal and pass.
    EXPECT_NE(alone.out.find("chronicle.txt"), std::string::npos) << alone.out;
    // The empty string leaves the option out, so the default number of threads is compared too.
    for (const char* threads : {"", " --threads 2", " --threads 7"}) {
      const CliRun shared = folder.Run(run + threads);
      EXPECT_EQ(shared.exitCode, alone.exitCode) << run << threads;
      EXPECT_EQ(shared.out, alone.out) << run << threads;
      EXPECT_EQ(shared.err, alone.err) << run << threads;
    }
  }
}

}  // namespace
}  // namespace varlo::test
