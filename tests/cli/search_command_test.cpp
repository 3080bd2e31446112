/*
 * Runs the search command as a user would and checks its three channels: results on standard
 * output or in a file, status line and messages on standard error, and the exit code. Code 0 is a
 * full run, 1 a file that could not be used, even if the rest was searched, and 2 a refused
 * command line. Each test works in its own folder, so the files it writes there reach no other
 * test. Results are in the code page unless --utf8 is given, while messages are in UTF-8.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cli_run.h"

namespace varlo::test {
namespace {

// The rules file is named relative to the test's folder, where the run starts.
constexpr char kRules[] = "search --rules search.rul ";

TEST(SearchCommand, WritesHeaderListAndSentenceExtractsOfOneDocument) {
  CliFolder folder;
  const CliRun run = folder.Run(std::string(kRules) + "-s ville -s fare --context sentence chronicle.txt");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, Expected("sentence_search.txt"));
  // The totals go to standard error, so a redirected result holds none of them.
  EXPECT_EQ(run.err, "\"VILLE + FARE\" (Contx : Phrase)  Mots : 3  Occurrences : 7\n");
}

TEST(SearchCommand, RunsOverACorpusSkippingAMissingDocument) {
  CliFolder folder;
  const CliRun run = folder.Run(std::string(kRules) +
                                "-s ville --filter F -s fare --corpus corpus.cor "
                                "--sort count-desc --by-document --extracts words");
  // One missing document turns the exit code to 1, but the result still covers the others and is
  // compared whole.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, Expected("corpus_filtered_words.txt"));
  EXPECT_NE(run.err.find("Fichier non trouv\xC3\xA9 :\nmissing.txt\n"), std::string::npos) << run.err;
}

// A regular file varlo-cli cannot read, whoever runs it: its own memory,
// which reads nothing at its start. Empty where there is none.
std::string UnreadableFile() {
  std::error_code error;
  // /proc/self stands for whichever process opens it, so the test examines its own memory file and
  // varlo-cli later opens its own. With the error code, a system without /proc gives false here
  // instead of an exception.
  return std::filesystem::is_regular_file("/proc/self/mem", error) ? "/proc/self/mem" : "";
}

TEST(SearchCommand, UnreadableDocumentIsToldWithExitCodeOne) {
  const std::string unreadable = UnreadableFile();
  if (unreadable.empty()) GTEST_SKIP() << "no file here refuses to be read";
  CliFolder folder;
  const CliRun alone = folder.Run(std::string(kRules) + "-s ville " + unreadable);
  EXPECT_EQ(alone.exitCode, 1);
  EXPECT_EQ(alone.out, "");
  EXPECT_EQ(alone.err, "Impossible de lire le fichier :\n" + unreadable + "\n");

  // In a corpus it is skipped as a missing one is, and an empty entry silently.
  std::ofstream(folder.path() / "unreadable.cor", std::ios::binary) << "chronicle.txt\r\n\r\n"
                                                                    << unreadable << "\r\nletter.txt\r\n";
  // Of the four corpus lines only the two readable documents may reach the header. The exit code
  // is still 1 because of the unreadable one.
  const CliRun corpus = folder.Run(std::string(kRules) + "-s ville --corpus unreadable.cor --no-list");
  EXPECT_EQ(corpus.exitCode, 1);
  EXPECT_TRUE(corpus.out.starts_with("DOCUMENT: chronicle.txt, letter.txt\r\n")) << corpus.out;
  // The two failures have separate messages: a file that exists but refuses to be read must not be
  // called missing.
  EXPECT_EQ(corpus.err.find("Fichier non trouv"), std::string::npos) << corpus.err;
  EXPECT_NE(corpus.err.find("Impossible de lire le fichier :\n" + unreadable + "\n"), std::string::npos) << corpus.err;
}

// The same transcription saved in the code page and in UTF-8 gives the same
// targets; a character the code page lacks is told with the document.
TEST(SearchCommand, ADocumentSavedAsUtf8IsSearchedAsItsCodePageTwin) {
  CliFolder folder;
  // The byte E8 is the same letter in the code page as C3 A8 is in UTF-8. Each stream is a
  // temporary that closes at the end of its statement, so the file is complete before the run.
  std::ofstream(folder.path() / "cp1252.txt", std::ios::binary) << "Sur la rivi\xE8re, la ville.\n";
  std::ofstream(folder.path() / "utf8.txt", std::ios::binary) << "Sur la rivi\xC3\xA8re, la ville \xCE\xA9.\n";
  const CliRun plain = folder.Run(std::string(kRules) + "-s ville --no-header cp1252.txt");
  const CliRun utf8 = folder.Run(std::string(kRules) + "-s ville --no-header utf8.txt");
  EXPECT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_EQ(utf8.exitCode, 0) << utf8.err;
  EXPECT_FALSE(plain.out.empty());
  // Just the text up to the first tab is compared, so what follows it may differ between the two
  // files.
  EXPECT_EQ(utf8.out.substr(0, utf8.out.find('\t')), plain.out.substr(0, plain.out.find('\t')));
  EXPECT_EQ(plain.err.find("remplac"), std::string::npos) << plain.err;
  // The omega (CE A9) has no place in code page 1252, hence the count of 1. It stands after
  // "ville", so the match itself is unaffected.
  EXPECT_NE(utf8.err.find("Caract\xC3\xA8res remplac\xC3\xA9s par ? : 1\nutf8.txt"), std::string::npos) << utf8.err;
}

TEST(SearchCommand, WritesAndAppendsToAFileInUtf8) {
  CliFolder folder;
  const std::string search =
      std::string(kRules) + "-s ville --no-header --no-list-refs --utf8 -o out.txt chronicle.txt";
  // The second run needs the file of the first, so a failure here ends the test.
  ASSERT_EQ(folder.Run(search).exitCode, 0);
  ASSERT_EQ(folder.Run(search + " --append").exitCode, 0);
  // The same block twice shows that the second run added to the file instead of replacing it.
  // GRANDEVILLE is there because a string matches anywhere in a word unless --position says
  // otherwise.
  EXPECT_EQ(folder.Read("out.txt"), "GRANDEVILLE\r\nVILLE\r\n\r\nGRANDEVILLE\r\nVILLE\r\n\r\n");
}

TEST(SearchCommand, ShowsTheStringsAsTypedInTheHeaderWhateverTheirForm) {
  CliFolder folder;
  const CliRun run = folder.Run(std::string(kRules) +
                                "-s 'pr\xC3\xA8s' --position whole --exclude -s '100%' "
                                "--no-list --utf8 letter.txt");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // --position and --exclude apply to the string before them, so the second string shows the
  // defaults. The accent and lower case of the first are kept, although the status line shows
  // strings in capitals.
  EXPECT_NE(run.out.find("pr\xC3\xA8s, POSITION :Mot entier, EXCLURE :oui\r\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("100%, POSITION :Indiff\xC3\xA9rente, EXCLURE :non\r\n"), std::string::npos) << run.out;
}

TEST(SearchCommand, ReportsAMissingDocumentWithExitCodeOne) {
  CliFolder folder;
  const CliRun run = folder.Run(std::string(kRules) + "-s ville absent.txt");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Fichier non trouv\xC3\xA9 :\nabsent.txt\n");
}

TEST(SearchCommand, RejectsBadCommandLinesWithExitCodeTwo) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  // Order counts: --position before any -s has no string to apply to. C4 81 is a letter outside
  // code page 1252, so the string is refused, where a document would get a ? instead. The quoted
  // '' reaches the program as an empty argument, and the message repeats the spelling used, -o or
  // --out.
  const Case cases[] = {
      {"chronicle.txt", "give at least one string"},
      {"-s ville", "either a document or --corpus"},
      {"-s ville --corpus corpus.cor chronicle.txt", "either a document or --corpus"},
      {"--position start -s ville chronicle.txt", "--position follows a string"},
      {"-s ville --position anywhere chronicle.txt", "--position takes any|start|end|middle|whole"},
      {"-s '\xC4\x81' chronicle.txt", "code page 1252 lacks"},
      {"-s ville --level 0 chronicle.txt", "--level takes a number"},
      {"-s ville --filter Z chronicle.txt", "no filter Z"},
      {"-s ville --frobnicate chronicle.txt", "unknown option --frobnicate"},
      {"-s ville --append chronicle.txt", "--append needs --out"},
      {"-s ville chronicle.txt letter.txt", "only one document"},
      {"-s ville -o '' chronicle.txt", "-o needs a file name"},
      {"-s ville --out '' chronicle.txt", "--out needs a file name"},
  };
  CliFolder folder;
  for (const Case& c : cases) {
    const CliRun run = folder.Run(std::string(kRules) + c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.arguments;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << "\n" << run.err;
    // The usage comes with each refusal, in addition to the specific message.
    EXPECT_NE(run.err.find("usage: varlo-cli"), std::string::npos) << c.arguments;
  }
}

TEST(SearchCommand, RefusesOptionsThatDoNotGoTogetherBeforeSearching) {
  CliFolder folder;
  for (const char* arguments : {"-s ville --append chronicle.txt", "-s ville --by-document -o out.txt chronicle.txt"}) {
    const CliRun run = folder.Run(std::string(kRules) + arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    // The status line counts occurrences once a search is done, so its absence, together with no
    // out.txt, shows that the refusal came first.
    EXPECT_EQ(run.err.find("Occurrences"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.txt")) << arguments;
  }
}

TEST(SearchCommand, TellsAResultFileThatCannotBeWrittenOnce) {
  CliFolder folder;
  const CliRun run = folder.Run(std::string(kRules) + "-s ville -o nowhere/out.txt chronicle.txt");
  EXPECT_EQ(run.exitCode, 1);
  // A result that cannot go to its file is not sent to standard output instead.
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(
      run.err.ends_with("Impossible d'\xC3\xA9"
                        "crire le fichier :\nnowhere/out.txt\n"))
      << run.err;
  // The check above proves that the path is there, so equal first and last positions mean it
  // appears exactly once.
  EXPECT_EQ(run.err.find("nowhere/out.txt"), run.err.rfind("nowhere/out.txt")) << run.err;
}

TEST(SearchCommand, ReportsAnUnreadableRulesFileWithExitCodeOne) {
  CliFolder folder;
  const CliRun run = folder.Run("search --rules nowhere.rul -s ville chronicle.txt");
  // An unusable rules file counts as a file failure, not as a usage error, although it is named on
  // the command line.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("nowhere.rul"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace varlo::test

namespace varlo::test {
namespace {

TEST(SearchCommand, TranslatesHeadingsAndStatusLineWithALanguageFile) {
  CliFolder folder;
  const CliRun run = folder.Run(std::string(kRules) + "--language '" VARLO_SAMPLES_DIR
                                                      "/Varlo_eng.lng' -s ville --context sentence --no-list "
                                                      "--extracts none letter.txt");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // What the language file leaves untranslated stays French: the header still says Phrase where
  // the status line says Sentence. The E9 bytes are code page 1252, as there is no --utf8.
  EXPECT_EQ(run.out,
            "DOCUMENT: letter.txt\r\nCONTEXT: Phrase\r\nSPELLING: Modifi\xE9"
            "e, SEPARATORS: with\r\n"
            "FILTER: without\r\nSTRINGS: 1 or more, ORDER: no\r\nRESULTS :Modified, SYMBOLS :no\r\n\r\n"
            "ville, POSITION :Indiff\xE9rente, EXCLUDE :no\r\n\r\n");
  EXPECT_EQ(run.err, "\"VILLE\" (Context: Sentence)  Words: 1  Occurrences: 1\n");
}

TEST(SearchCommand, SaysWhenTheGeneratedVariantsWereCut) {
  CliFolder folder;
  // What the rule makes of A contains A again, so it can be applied to its own results and the
  // variants keep growing until the limit of 4096.
  std::ofstream(folder.path() / "growing.rul", std::ios::binary) << "[Genor]\r\n1,A,AA,1\r\n";
  const CliRun run = folder.Run("search --rules growing.rul --ortho generated -s a --no-list letter.txt");
  // Cutting the variants is a notice, not a failure.
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("  Variantes coup\xC3\xA9"
                         "es \xC3\xA0 4096 mots par cha\xC3\xAEne\n"),
            std::string::npos)
      << run.err;
}

TEST(SearchCommand, RefusesALanguageFileThatCannotBeUsed) {
  CliFolder folder;
  const CliRun missing = folder.Run(std::string(kRules) + "--language absent.lng -s ville letter.txt");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("absent.lng"), std::string::npos) << missing.err;
  // This file exists but is a rules file, so being readable is not enough. The run stops before
  // any result is written.
  const CliRun wrong = folder.Run(std::string(kRules) + "--language search.rul -s ville letter.txt");
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_NE(wrong.err.find("search.rul"), std::string::npos) << wrong.err;
  EXPECT_EQ(wrong.out, "");
}

}  // namespace
}  // namespace varlo::test

namespace varlo::test {
namespace {

TEST(SearchCommand, AddsTheTrimmedEntriesOfAThesaurusAfterTheStringsBeforeIt) {
  CliFolder folder;
  const CliRun run =
      folder.Run(std::string(kRules) + "-s dort --thesaurus strings.the --no-list --extracts none chronicle.txt");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The blank line before dort and the one after fare fix both ends of the list, so the thesaurus
  // adds these two entries and no more. Each name starts its line directly, without leading
  // blanks.
  EXPECT_NE(run.out.find("\r\n\r\ndort, POSITION :Indiff\xE9rente, EXCLURE :non\r\n"
                         "ville, POSITION :Indiff\xE9rente, EXCLURE :non\r\n"
                         "fare, POSITION :Indiff\xE9rente, EXCLURE :non\r\n\r\n"),
            std::string::npos)
      << run.out;
  // The status line joins the strings in the same order, so typed strings and thesaurus entries
  // are treated alike.
  EXPECT_EQ(run.err, "\"DORT + VILLE + FARE\"  Mots : 4  Occurrences : 8\n");
  // An absent thesaurus ends the run with 1, even though a typed string is there to search for.
  EXPECT_EQ(folder.Run(std::string(kRules) + "-s x --thesaurus absent.the chronicle.txt").exitCode, 1);
}

}  // namespace
}  // namespace varlo::test
