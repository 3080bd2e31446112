#include <gtest/gtest.h>

#include "cli_run.h"

namespace varlo::test {
namespace {

TEST(WordsCommand, CountsEveryWordOfADocumentInTheModifiedForm) {
  CliFolder folder;
  const CliRun run = folder.Run("words --rules search.rul chronicle.txt");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, Expected("words.txt"));
  EXPECT_EQ(run.err, "Mots : 12  Occurrences : 19\n");
}

TEST(WordsCommand, RunsOverACorpusWithLabelsSortedFromTheRight) {
  CliFolder folder;
  const CliRun run = folder.Run(
      "words --rules search.rul --corpus corpus.cor --right-sort --result-form identical "
      "--symbols --no-header --extracts words");
  EXPECT_EQ(run.exitCode, 1);  // missing.txt was skipped
  EXPECT_EQ(run.out, Expected("corpus_words_right.txt"));
  EXPECT_EQ(run.err, "Fichier non trouv\xC3\xA9 :\nmissing.txt\nMots : 21  Occurrences : 25\n");
}

TEST(WordsCommand, KeepsOnlyTheWordsAFilterAccepts) {
  CliFolder folder;
  const CliRun run = folder.Run("words --rules search.rul --filter F --no-header chronicle.txt");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "AUTRE\t1\tp0001\tf0001V\r\n"
            "FARE\t3\tp0001\tf0001R\tp0001\tf0001V\tp0002\tf0002R\r\n\r\n");
}

TEST(WordsCommand, RejectsBadCommandLines) {
  CliFolder folder;
  for (const char* arguments : {"words --rules search.rul", "words --rules search.rul --symbols x y",
                                "words --rules search.rul --result-form generated chronicle.txt",
                                "words --rules search.rul --filter Q chronicle.txt"}) {
    EXPECT_EQ(folder.Run(arguments).exitCode, 2) << arguments;
  }
}

}  // namespace
}  // namespace varlo::test
