/*
 * Runs the `words` command over a single document and over a corpus, and compares the word list,
 * the totals on the error stream and the exit code with what is expected. Long lists are compared
 * with expected files, short ones with text in the test. A corpus run ends with exit code 1 when a
 * document it names is missing, yet still prints its list.
 */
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
  // The error stream is UTF-8: the bytes C3 A9 are "é". The skipped file is named before the
  // totals, which count the documents that were read.
  EXPECT_EQ(run.err, "Fichier non trouv\xC3\xA9 :\nmissing.txt\nMots : 21  Occurrences : 25\n");
}

// A corpus word list in its own order is merged from runs; asked to sort it
// again in that order, it is sorted as one list. Both write the same.
TEST(WordsCommand, ACorpusListMergedFromRunsIsTheListSortedAsOne) {
  struct Case {
    const char* options;
    const char* sameOrder;
  };
  CliFolder folder;
  // `sameOrder` must name the order that `options` already gives, or the two lists would rightly
  // differ: `--right-sort` goes with "right", the others with "text".
  for (const Case& c : {Case{"", "text"}, Case{"--right-sort", "right"}, Case{"--no-list-refs", "text"},
                        Case{"--result-form upper --utf8", "text"}}) {
    const std::string merged = std::string("words --rules search.rul --corpus corpus.cor ") + c.options;
    const CliRun run = folder.Run(merged);
    const CliRun asOne = folder.Run(merged + " --sort " + c.sameOrder);
    EXPECT_EQ(run.exitCode, asOne.exitCode) << merged;
    EXPECT_EQ(run.out, asOne.out) << merged;
    EXPECT_EQ(run.err, asOne.err) << merged;
  }
}

TEST(WordsCommand, KeepsOnlyTheWordsAFilterAccepts) {
  CliFolder folder;
  const CliRun run = folder.Run("words --rules search.rul --filter F --no-header chronicle.txt");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The number after the word counts the references that follow: FARE has 3, then three pairs of
  // page and folio. An empty line closes the list.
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
