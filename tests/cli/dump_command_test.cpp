/*
 * Checks the dump command from outside, by its exit code and the JSON it prints. One test compares
 * a small document whole, one looks for a single picture in a larger one, and one separates
 * failures of the document from misuse of the command line.
 */
#include <gtest/gtest.h>

#include "cli_run.h"

namespace varlo::test {
namespace {

TEST(DumpCommand, PrintsTheDocumentModelAsJson) {
  CliFolder folder;
  const CliRun run = folder.Run("dump --rules search.rul letter.txt");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Positions count characters, not UTF-8 bytes: two marks and 27 characters of text make the line
  // [0, 29], and two line feeds put the next at 31. The literal is split after \xB2 because the A
  // of "Au" would extend the hex escape.
  EXPECT_EQ(run.out,
            "{\"name\": \"letter\",\n"
            " \"text\": \"\xC2\xB1\xC3\xB2"
            "Au phare, pr\xC3\xA8s de la ville.\\n\\n\",\n"
            " \"marks\": [{\"pos\": 0, \"kind\": \"page\", \"number\": 1, \"side\": 0, \"picture\": null},\n"
            "           {\"pos\": 1, \"kind\": \"folio\", \"number\": 1, \"side\": 0, \"picture\": null}],\n"
            " \"notes\": [],\n"
            " \"lines\": [[0, 29], [31, 0]]}\n");
}

TEST(DumpCommand, ShowsAPngGlyphPicturesKindSizeAndValidity) {
  CliFolder folder;
  const CliRun run = folder.Run("dump " VARLO_FIXTURES_DIR "/document/writers/pandoc.rtf");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("\"picture\": {\"kind\": \"png\", \"width\": 32, \"height\": 16, \"bytes\": 120, "
                         "\"bounds\": [0, 0, 42, 21], \"records\": 0, \"valid\": true}"),
            std::string::npos)
      << run.out;
}

TEST(DumpCommand, ExitsWithOneForAMissingDocumentAndTwoForAUsageError) {
  CliFolder folder;
  EXPECT_EQ(folder.Run("dump absent.rtf").exitCode, 1);
  EXPECT_EQ(folder.Run("dump").exitCode, 2);
  EXPECT_EQ(folder.Run("dump --rules").exitCode, 2);
  EXPECT_EQ(folder.Run("dump a.rtf b.rtf").exitCode, 2);
  EXPECT_EQ(folder.Run("frobnicate").exitCode, 2);
}

}  // namespace
}  // namespace varlo::test
