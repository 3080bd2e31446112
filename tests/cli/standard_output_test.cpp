// Output that cannot be written to standard output fails the run: the
// runs below write to a device that is always full.
#include <gtest/gtest.h>

#include <unistd.h>

#include "cli_run.h"

namespace varlo::test {
namespace {

// Opening this device succeeds and each write to it fails for lack of space. The absolute path
// makes the redirection independent of the test's folder.
constexpr char kFullDevice[] = "/dev/full";
constexpr char kMessage[] = "varlo-cli: cannot write to standard output\n";

TEST(StandardOutput, AFailedWriteEndsEveryCommandWithExitCodeOne) {
  if (access(kFullDevice, W_OK) != 0) GTEST_SKIP() << "no " << kFullDevice << " here";
  CliFolder folder;
  // Short texts such as the help may stay in a buffer until the end, so the failure can come as
  // late as the last flush and must still change the exit code.
  for (const char* arguments :
       {"search --rules search.rul -s ville chronicle.txt", "words --rules search.rul chronicle.txt",
        "dump --rules search.rul letter.txt", "variants --rules search.rul eaus", "help", "help search"}) {
    const CliRun run = folder.RunWithOutputTo(arguments, kFullDevice);
    EXPECT_EQ(run.exitCode, 1) << arguments;
    // Other messages, such as the totals of a search, may come before this one.
    EXPECT_TRUE(run.err.ends_with(kMessage)) << arguments << "\n" << run.err;
  }
}

TEST(StandardOutput, ARunThatWritesNothingThereKeepsItsOwnEnd) {
  if (access(kFullDevice, W_OK) != 0) GTEST_SKIP() << "no " << kFullDevice << " here";
  CliFolder folder;
  const CliRun missing = folder.RunWithOutputTo("search --rules search.rul -s ville absent.txt", kFullDevice);
  EXPECT_EQ(missing.exitCode, 1);
  // The whole text is compared: with nothing to write, the full device must not add a second
  // message.
  EXPECT_EQ(missing.err, "Fichier non trouv\xC3\xA9 :\nabsent.txt\n");
  const CliRun usage = folder.RunWithOutputTo("search --rules search.rul chronicle.txt", kFullDevice);
  EXPECT_EQ(usage.exitCode, 2);
  EXPECT_EQ(usage.err.find(kMessage), std::string::npos) << usage.err;
  const CliRun toFile =
      folder.RunWithOutputTo("search --rules search.rul -s ville -o out.txt chronicle.txt", kFullDevice);
  // With -o the results go to a file, so the full device does no harm and the run succeeds.
  EXPECT_EQ(toFile.exitCode, 0) << toFile.err;
}

}  // namespace
}  // namespace varlo::test
