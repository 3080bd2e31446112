// search and words written for other tools: --format tsv, csv, kwic and
// json, in UTF-8.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cli_run.h"

namespace varlo::test {
namespace {

// The trailing blank lets each test append its own options.
constexpr char kSearch[] = "search --rules search.rul -s phare export.txt ";

TEST(ExportFormat, CsvReadsBackFieldByFieldWithAStandardReader) {
  // The imports are tried first, so a machine without python3 skips the test instead of failing
  // it.
  if (std::system("python3 -c 'import csv, json' 2>/dev/null") != 0) GTEST_SKIP() << "no python3";
  CliFolder folder;
  const CliRun run = folder.Run(std::string(kSearch) + "--extracts sentences --format csv -o out.csv");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string read =
      "cd '" + folder.path().string() + "' && python3 '" VARLO_CLI_TESTS_DIR "/read_csv.py' out.csv >records.txt";
  ASSERT_EQ(std::system(read.c_str()), 0) << folder.Read("records.txt");
  // The key holds quotes and the extract holds quotes and commas, so the fields come back intact
  // only if the CSV quoting is right. Offsets 6 to 11 span the five letters of phare: the end is
  // one past the last.
  EXPECT_EQ(folder.Read("records.txt"),
            "[\"key\", \"count\", \"document\", \"page\", \"folio\", \"start\", \"end\", \"extract\"]\n"
            "[\"\\\"FARE\\\"\", \"1\", \"export.txt\", \"1\", \"1R\", \"6\", \"11\", "
            "\"Le \\\"phare\\\", dit-on, \xC3\xA9"
            "claire l'\xC3\xAEle\"]\n"
            "[\"FARE\", \"1\", \"export.txt\", \"1\", \"1V\", \"41\", \"46\", \"Un phare\"]\n"
            "[\"FARES\", \"1\", \"export.txt\", \"1\", \"1V\", \"53\", \"58\", \"deux phares\"]\n");
}

TEST(ExportFormat, TsvKwicAndJsonGiveOneEntryPerOccurrence) {
  struct Case {
    const char* arguments;
    const char* out;
  };
  // In the kwic rows each side takes 8 characters, padded with blanks: four blanks and 'Le "' on
  // the left, '", dit-o' on the right. The FARES match covers 53 to 58, just "phare", so its s
  // opens the right side, while the words extract gives "phares" whole. TSV leaves the quotes of a
  // key as they are; JSON escapes them. Without --extracts the JSON extract is empty.
  const Case cases[] = {
      {"--format tsv --extracts words",
       "key\tcount\tdocument\tpage\tfolio\tstart\tend\textract\n"
       "\"FARE\"\t1\texport.txt\t1\t1R\t6\t11\t\"phare\"\n"
       "FARE\t1\texport.txt\t1\t1V\t41\t46\tphare\n"
       "FARES\t1\texport.txt\t1\t1V\t53\t58\tphares\n"},
      {"--format kwic --width 8",
       "    Le \"  phare  \", dit-o  export.txt  p1  f1R\n"
       "     Un   phare  ; deux p  export.txt  p1  f1V\n"
       "e; deux   phare  s         export.txt  p1  f1V\n"},
      {"--format json",
       "{\"targets\": [\n"
       "{\"key\": \"\\\"FARE\\\"\", \"count\": 1, \"document\": \"export.txt\", \"occurrences\": [\n"
       "  {\"page\": 1, \"folio\": \"1R\", \"start\": 6, \"end\": 11, \"extract\": \"\"}]},\n"
       "{\"key\": \"FARE\", \"count\": 1, \"document\": \"export.txt\", \"occurrences\": [\n"
       "  {\"page\": 1, \"folio\": \"1V\", \"start\": 41, \"end\": 46, \"extract\": \"\"}]},\n"
       "{\"key\": \"FARES\", \"count\": 1, \"document\": \"export.txt\", \"occurrences\": [\n"
       "  {\"page\": 1, \"folio\": \"1V\", \"start\": 53, \"end\": 58, \"extract\": \"\"}]}\n"
       "]}\n"},
  };
  CliFolder folder;
  for (const Case& c : cases) {
    const CliRun run = folder.Run(std::string(kSearch) + c.arguments);
    EXPECT_EQ(run.exitCode, 0) << c.arguments << "\n" << run.err;
    EXPECT_EQ(run.out, c.out) << c.arguments;
  }
}

// The expected file is the one the search command's own test compares with when no --format is
// given, so this also ties the named format to the default.
TEST(ExportFormat, ResultIsTheResultFileOfToday) {
  CliFolder folder;
  const std::string search = "search --rules search.rul -s ville -s fare --context sentence chronicle.txt";
  const CliRun run = folder.Run(search + " --format result");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, Expected("sentence_search.txt"));
}

TEST(ExportFormat, WordsOverACorpusNameEachRowsDocumentAndSkipTheMissingOne) {
  CliFolder folder;
  const CliRun run = folder.Run("words --rules search.rul --corpus corpus.cor --format tsv -o words.tsv");
  // The exit code reports the skipped document, yet the table is still written for the others.
  EXPECT_EQ(run.exitCode, 1);  // missing.txt was skipped
  const std::string table = folder.Read("words.tsv");
  // Each pattern runs from one line feed to the next, so it matches a whole row, with the extract
  // left empty. VILLE starts at 23 because the two marks at the head of the letter count as
  // characters too.
  for (const char* row : {"\nAU\t1\tletter.txt\t1\t1R\t2\t4\t\n", "\nAUTRE\t1\tchronicle.txt\t1\t1V\t44\t49\t\n",
                          "\nVILLE\t1\tletter.txt\t1\t1R\t23\t28\t\n"}) {
    EXPECT_NE(table.find(row), std::string::npos) << row << table;
  }
  EXPECT_EQ(table.find("missing.txt"), std::string::npos) << table;
}

TEST(ExportFormat, RefusesOptionsThatOnlyTheResultFileTakes) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  // A bare --width is refused like one beside csv, since kwic has to be asked for. The -1 is taken
  // as the value of --width and fails on its range, not as an unknown option.
  const Case cases[] = {
      {"--format xml", "--format takes result|tsv|csv|kwic|json, not xml"},
      {"--width 10", "--width goes with --format kwic"},
      {"--format csv --width 10", "--width goes with --format kwic"},
      {"--format tsv --utf8", "go with --format result"},
      {"--format json --no-header", "go with --format result"},
      {"--format kwic --width -1", "--width takes a number from 0 to 1000"},
  };
  CliFolder folder;
  for (const Case& c : cases) {
    const CliRun run = folder.Run(std::string(kSearch) + c.arguments);
    // Code 2 marks a usage error, as opposed to the 1 of a run that met a bad document.
    EXPECT_EQ(run.exitCode, 2) << c.arguments;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << "\n" << run.err;
  }
}

}  // namespace
}  // namespace varlo::test
