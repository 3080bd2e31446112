// The progress line of long runs: drawn on a terminal only, never when
// quiet, and never mixed into the messages.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cli/progress_line.h"
#include "cli_run.h"

namespace varlo::test {
namespace {

using cli::ProgressLine;
using cli::ProgressState;

TEST(ProgressLine, ShowsTheBarDocumentsSpeedAndTimeLeft) {
  struct Case {
    ProgressState state;
    const char* line;
  };
  // The bar follows bytes, not documents: 1 of 4 million bytes fills 5 of the 20 cells although 4
  // of 10 documents are done. Two seconds for that million give 0.5 MB/s, and the 3 million left
  // take 6 seconds. With no byte total the bar falls back to documents, 2 of 4 filling 10 cells.
  // Speed and time stay dashes until bytes are done. In the last case 10 of 1210 million is less
  // than one cell.
  const Case cases[] = {
      {{.done = 0, .count = 10, .bytesDone = 0, .bytesTotal = 4'000'000, .seconds = 0},
       "[--------------------] 0/10 documents  -- MB/s  -:-- left"},
      {{.done = 4, .count = 10, .bytesDone = 1'000'000, .bytesTotal = 4'000'000, .seconds = 2},
       "[#####---------------] 4/10 documents  0.5 MB/s  0:06 left"},
      {{.done = 1, .count = 1, .bytesDone = 60'000'000, .bytesTotal = 60'000'000, .seconds = 0.5},
       "[####################] 1/1 document  120.0 MB/s  0:00 left"},
      {{.done = 2, .count = 4, .bytesDone = 0, .bytesTotal = 0, .seconds = 1},
       "[##########----------] 2/4 documents  -- MB/s  -:-- left"},
      {{.done = 1, .count = 3, .bytesDone = 10'000'000, .bytesTotal = 1'210'000'000, .seconds = 1},
       "[--------------------] 1/3 documents  10.0 MB/s  2:00 left"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgressLine(c.state), c.line);
}

// Opens a pseudo-terminal the way a launcher in Python would need to, so both a missing python3
// and a system without terminals lead to a skip.
bool CanUseATerminal() { return std::system("python3 -c 'import os; os.openpty()' 2>/dev/null") == 0; }

constexpr char kCorpusRun[] = "words --rules search.rul --corpus corpus.cor --no-header";
// Carriage return, then the escape sequence that erases to the end of the line.
constexpr char kClearLine[] = "\r\x1b[K";

TEST(TerminalProgress, ACorpusRunDrawsItsDocumentsAndClearsTheLineBeforeEachMessage) {
  if (!CanUseATerminal()) GTEST_SKIP() << "no pseudo-terminal";
  CliFolder folder;
  const CliRun run = folder.RunOnTerminal(kCorpusRun);
  EXPECT_EQ(run.exitCode, 1) << run.err;  // missing.txt was skipped
  // The same run off a terminal must give the same standard output, so no part of the progress
  // line leaks into the results.
  EXPECT_EQ(run.out, folder.Run(kCorpusRun).out);
  for (const char* part : {"] 0/3 documents", "] 1/3 documents", "] 2/3 documents"}) {
    EXPECT_NE(run.err.find(part), std::string::npos) << part << "\n" << run.err;
  }
  // The terminal turns each line feed into CR LF.
  EXPECT_NE(run.err.find(std::string(kClearLine) + "Fichier non trouv\xC3\xA9 :\r\nmissing.txt\r\n"), std::string::npos)
      << run.err;
  // Nothing may follow the totals, so the line is not drawn again after the last message.
  EXPECT_TRUE(run.err.ends_with(std::string(kClearLine) + "Mots : 18  Occurrences : 25\r\n")) << run.err;
}

TEST(TerminalProgress, NothingIsDrawnWhenQuietOrOffATerminalOrForOneSmallDocument) {
  if (!CanUseATerminal()) GTEST_SKIP() << "no pseudo-terminal";
  CliFolder folder;
  const CliRun quiet = folder.RunOnTerminal(std::string(kCorpusRun) + " --quiet");
  EXPECT_EQ(quiet.exitCode, 1);
  // Quiet drops the totals along with the progress line, but keeps the message on the missing
  // document. Comparing the whole text rules out stray escape sequences.
  EXPECT_EQ(quiet.err, "Fichier non trouv\xC3\xA9 :\r\nmissing.txt\r\n");
  const CliRun file = folder.Run(kCorpusRun);
  EXPECT_EQ(file.err, "Fichier non trouv\xC3\xA9 :\nmissing.txt\nMots : 18  Occurrences : 25\n");
  const CliRun small = folder.RunOnTerminal("words --rules search.rul chronicle.txt");
  EXPECT_EQ(small.err, "Mots : 12  Occurrences : 19\r\n");
}

}  // namespace
}  // namespace varlo::test
