/*
 * Drives WindowCore without a window: opening documents, searching, listing words, and writing
 * results, over one open document or over a corpus. The base fixture supplies rules, a sink that
 * records warnings and progress, and an observer that records changes to the targets; a test
 * applies dialog choices first, then runs the command, then compares targets, messages and the
 * result header. Two derived fixtures make a fresh WindowCore for each run, to show that the
 * number of threads, and making a word list in runs, leave the outcome unchanged.
 */
#include "app/window_core.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/byte_sink.h"
#include "orthography/rule_tables.h"
#include "results/result_header.h"
#include "results/result_writer.h"
#include "search/document_label.h"
#include "search/target_order.h"
#include "support/file_bytes.h"
#include "support/recording_sink.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;
using test::RecordingSink;
using test::TempFolder;
using test::WriteFileBytes;

// Keeps both kinds of call in one list, so a test checks their order and pairing as well as their
// number.
class RecordingObserver final : public TargetsObserver {
 public:
  void TargetsAboutToChange() override { reports.emplace_back("about to change"); }
  void TargetsChanged() override { reports.emplace_back("changed"); }

  std::vector<std::string> reports;
};

// "Impossible de lire le fichier :", a line break and the path.
std::string CannotRead(const std::string& path) { return "Impossible de lire le fichier :\n" + path; }
// The messages are in the one-byte code page, where é is the byte E9, so these are not UTF-8
// texts.
std::string NotFound(const std::string& path) { return "Fichier non trouv\xE9 :\n" + path; }

// Does what the find dialog would do before a search: hands over the strings, then the choices.
// The search itself is left to the caller, as core.Search takes what was set here.
void AskOf(WindowCore& core, const std::string& string, bool corpus) {
  cArrowList strings;
  strings.push_back(std::make_unique<cArrow>());
  strings.back()->SetValue(string);
  core.SetSearchStrings(std::move(strings));
  FindDialogChoices choices;
  choices.orthography = Orthography::Identical;
  choices.separators = false;
  choices.corpus = corpus;
  core.ApplyFindChoices(choices, corpus);
}

// "key count label" for every target, in list order.
std::vector<std::string> ListingOf(const cTargetList& targets) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // A target from the open document has an empty label, so its line ends in a blank, as in "chat
    // 2 ".
    lines.push_back(targets[i].key + " " + std::to_string(targets[i].Count()) + " " +
                    std::string(LabelFileName(targets[i].label)));
  }
  return lines;
}

// The rules are set by hand, with no rules file, so the tests depend on just the separators named
// here.
class WindowCoreTest : public ::testing::Test {
 protected:
  WindowCoreTest() {
    // Blanks and commas between words, a line feed after each paragraph.
    for (const char c : std::string_view(" ,")) process_.rules.charClass[static_cast<unsigned char>(c)] = WordSeparator;
    process_.rules.charClass['\n'] = ParagraphSeparator;
    // Registered before any test body runs, so the first change is already recorded.
    core_.SetTargetsObserver(&observer_);
  }

  // Ends the text with the line feed that closes a paragraph, writes it to the test's folder and
  // returns the path for opening or for a corpus.
  std::string Document(const std::string& name, const std::string& text) {
    const fs::path path = folder_.Path() / name;
    WriteFileBytes(path, text + "\n");
    return path.string();
  }
  // A search for `string` as written, over the corpus when `corpus` is on.
  void Ask(const std::string& string, bool corpus) { AskOf(core_, string, corpus); }
  [[nodiscard]] std::vector<std::string> Listing() const { return ListingOf(core_.Targets()); }
  // The first line of the result header.
  [[nodiscard]] std::string DocumentLine() const {
    // Formats the header from the core's current result, so it shows which documents the last run
    // counted as read.
    const ResultSource result = core_.Result();
    const std::string header =
        FormatResultHeader(result.request, result.documentPath, result.corpusPaths, result.language);
    return header.substr(0, header.find("\r\n"));
  }

  TempFolder folder_;
  Process process_;
  RecordingSink sink_;
  RecordingObserver observer_;
  // Declared last so that it is made after the process and sink it is given and destroyed before
  // them and the observer.
  WindowCore core_{process_, sink_};
};

TEST_F(WindowCoreTest, CorpusRunLabelsTheTargetsAndLeavesNoDocumentOpen) {
  const std::vector<std::string> corpus = {Document("un.txt", "chat noir, chat gris"), Document("deux.txt", "le chat")};
  // A document is opened first to show that the corpus run closes it; its one "chat" must not
  // appear in the listing.
  ASSERT_TRUE(core_.OpenWindowDocument(Document("ouvert.txt", "chat"), OpenOptions{}));
  Ask("chat", true);

  const SearchOutcome outcome = core_.Search({}, corpus);

  EXPECT_FALSE(outcome.cancelled);
  EXPECT_EQ(outcome.sortCode, SortKeyUp);
  // The same key in two documents makes two targets, one per label, with a count for each.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"chat 1 deux.txt", "chat 2 un.txt"}));
  // In the sorted list un.txt stands second, although it is the first document of the corpus.
  EXPECT_EQ(core_.Targets()[1].label, DocumentLabel(corpus[0]));
  EXPECT_FALSE(core_.HasDocument());
  EXPECT_TRUE(core_.DocumentPath().empty());
  // Progress counts documents from 1 and gives the total with each.
  EXPECT_EQ(sink_.progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
  EXPECT_TRUE(sink_.warnings.empty());
  EXPECT_EQ(DocumentLine(), "DOCUMENT: un.txt, deux.txt");
  // The whole run is one change, however many documents it reads.
  EXPECT_EQ(observer_.reports, (std::vector<std::string>{"about to change", "changed"}));
}

TEST_F(WindowCoreTest, RunOverTheOpenDocumentNamesIt) {
  const std::string path = Document("ouvert.txt", "un chat, le chat");
  ASSERT_TRUE(core_.OpenWindowDocument(path, OpenOptions{}));
  Ask("chat", false);
  ASSERT_FALSE(core_.Search({}, {}).cancelled);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"chat 2 "}));
  EXPECT_TRUE(core_.HasDocument());
  EXPECT_EQ(core_.DocumentPath(), path);
  EXPECT_EQ(DocumentLine(), "DOCUMENT: ouvert.txt");
  // Progress belongs to corpus runs; one open document reports none.
  EXPECT_TRUE(sink_.progress.empty());
}

TEST_F(WindowCoreTest, MissingCorpusDocumentIsToldSkippedAndNotNamed) {
  const std::string missing = (folder_.Path() / "absent.txt").string();
  const std::vector<std::string> corpus = {missing, Document("deux.txt", "le chat")};
  Ask("chat", true);
  ASSERT_FALSE(core_.Search({}, corpus).cancelled);
  // The run goes on after the warning, and the header below leaves out the document that could not
  // be read.
  EXPECT_EQ(sink_.warnings, std::vector<std::string>{NotFound(missing)});
  EXPECT_EQ(Listing(), std::vector<std::string>{"chat 1 deux.txt"});
  EXPECT_EQ(DocumentLine(), "DOCUMENT: deux.txt");
}

// An empty path is no error, unlike a path whose file is missing, so it gives no warning.
TEST_F(WindowCoreTest, EmptyCorpusEntryIsSkippedSilently) {
  const std::vector<std::string> corpus = {"", Document("deux.txt", "le chat")};
  Ask("chat", true);
  ASSERT_FALSE(core_.Search({}, corpus).cancelled);
  EXPECT_TRUE(sink_.warnings.empty());
  EXPECT_EQ(Listing(), std::vector<std::string>{"chat 1 deux.txt"});
  EXPECT_EQ(DocumentLine(), "DOCUMENT: deux.txt");
}

TEST_F(WindowCoreTest, CancelBetweenDocumentsKeepsWhatWasFound) {
  const std::vector<std::string> corpus = {Document("un.txt", "chat"), Document("deux.txt", "chat"),
                                           Document("trois.txt", "chat")};
  // Answers no at the second document. The question comes before that document is read, so only
  // un.txt contributes, and the third is not even announced.
  sink_.answerProgress = [](int index, int) { return index != 2; };
  Ask("chat", true);
  const SearchOutcome outcome = core_.Search({}, corpus);
  EXPECT_FALSE(outcome.cancelled);  // the run ends with what it has
  EXPECT_EQ(sink_.progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));
  EXPECT_EQ(Listing(), std::vector<std::string>{"chat 1 un.txt"});
  EXPECT_EQ(DocumentLine(), "DOCUMENT: un.txt");
  EXPECT_FALSE(core_.HasDocument());
  // A run cut short still closes its report to the observer.
  EXPECT_EQ(observer_.reports, (std::vector<std::string>{"about to change", "changed"}));
}

TEST_F(WindowCoreTest, WordListOverACorpusSkipsAndLabelsAlike) {
  const std::string missing = (folder_.Path() / "absent.txt").string();
  // One readable, one empty and one missing entry: the word list must treat them as a search does.
  const std::vector<std::string> corpus = {Document("un.txt", "chat"), "", missing};
  WordDialogChoices choices;
  choices.result = ResultForm::Identical;
  choices.corpus = true;
  core_.ApplyWordListChoices(choices, true);
  (void)core_.WordList(corpus);
  EXPECT_EQ(Listing(), std::vector<std::string>{"chat 1 un.txt"});
  EXPECT_EQ(sink_.warnings, std::vector<std::string>{NotFound(missing)});
  EXPECT_EQ(observer_.reports, (std::vector<std::string>{"about to change", "changed"}));
}

TEST_F(WindowCoreTest, SearchCancelledBeforeItsScanChangesNoTarget) {
  ASSERT_TRUE(core_.OpenWindowDocument(Document("ouvert.txt", "chat"), OpenOptions{}));
  Ask("chat", false);
  ASSERT_FALSE(core_.Search({}, {}).cancelled);
  // Drops the reports of the first search, so the check at the end sees only the cancelled one.
  observer_.reports.clear();

  FindDialogChoices generated;
  // Generated orthography is chosen so that the search calls the function given to it before
  // scanning; its false answer cancels the search.
  generated.orthography = Orthography::Generated;
  core_.ApplyFindChoices(generated, false);
  const SearchOutcome outcome = core_.Search([](SearchRequest&) { return false; }, {});

  EXPECT_TRUE(outcome.cancelled);
  // The target of the first search is still there: cancelling this early does not clear the list.
  // This differs from a cancel between documents, where the run's own finds replace it.
  EXPECT_EQ(Listing(), std::vector<std::string>{"chat 1 "});
  EXPECT_TRUE(observer_.reports.empty());
}

TEST_F(WindowCoreTest, EveryChangeToTheTargetsIsReported) {
  // The order "b a b" lets the sort by falling count show: b stands twice and comes first, against
  // the alphabet.
  ASSERT_TRUE(core_.OpenWindowDocument(Document("ouvert.txt", "b a b"), OpenOptions{}));
  WordDialogChoices choices;
  choices.result = ResultForm::Identical;
  core_.ApplyWordListChoices(choices, false);
  (void)core_.WordList({});
  core_.SortTargets(SortCountDown, false);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"b 2 ", "a 1 "}));
  core_.ClearTargets();
  EXPECT_TRUE(core_.Targets().empty());
  // One pair each for the word list, the sort and the clearing.
  EXPECT_EQ(observer_.reports, (std::vector<std::string>{"about to change", "changed", "about to change", "changed",
                                                         "about to change", "changed"}));
}

// A regular file this process cannot read: one without read permission,
// or, for a user whom permissions do not stop, the process's own memory,
// which reads nothing at its start.
std::optional<std::string> UnreadableFile(const fs::path& folder) {
  const fs::path path = folder / "ferme.txt";
  WriteFileBytes(path, "chat");
  fs::permissions(path, fs::perms::none);
  // Tries the file instead of trusting the permissions, which do not hold back a privileged user.
  if (!std::ifstream(path)) return path.string();
  std::error_code error;
  if (fs::is_regular_file("/proc/self/mem", error)) return "/proc/self/mem";
  // The callers then skip their test, since nothing unreadable can be offered.
  return std::nullopt;
}

TEST_F(WindowCoreTest, UnreadableDocumentIsToldAndNotOpened) {
  const std::optional<std::string> path = UnreadableFile(folder_.Path());
  if (!path) GTEST_SKIP() << "no file here refuses to be read";
  // Without warn the failure shows in the return value alone; the second call adds the message.
  EXPECT_FALSE(core_.OpenDocument(*path, OpenOptions{.warn = false}));
  EXPECT_TRUE(sink_.warnings.empty());
  EXPECT_FALSE(core_.OpenDocument(*path, OpenOptions{.warn = true}));
  EXPECT_EQ(sink_.warnings, std::vector<std::string>{CannotRead(*path)});
  EXPECT_FALSE(core_.HasDocument());
}

TEST_F(WindowCoreTest, UnreadableCorpusDocumentIsToldSkippedAndNotNamed) {
  const std::optional<std::string> path = UnreadableFile(folder_.Path());
  if (!path) GTEST_SKIP() << "no file here refuses to be read";
  // The unreadable document comes first, so the find in deux.txt proves that the run went on past
  // it.
  const std::vector<std::string> corpus = {*path, Document("deux.txt", "le chat")};
  Ask("chat", true);
  ASSERT_FALSE(core_.Search({}, corpus).cancelled);
  EXPECT_EQ(sink_.warnings, std::vector<std::string>{CannotRead(*path)});
  EXPECT_EQ(Listing(), std::vector<std::string>{"chat 1 deux.txt"});
  EXPECT_EQ(DocumentLine(), "DOCUMENT: deux.txt");
}

// "é" and "€" are in the code page; the two omegas are not.
TEST_F(WindowCoreTest, CharactersAUtf8DocumentLosesAreToldOncePerDocument) {
  // The two omegas are the bytes CE A9 twice; they become the 2 in the message. The é and € are
  // converted and not counted.
  const std::string path = Document("omega.txt", "caf\xC3\xA9 \xE2\x82\xAC \xCE\xA9 \xCE\xA9");
  // A lone E9 is not valid UTF-8, so this file is taken as code page text and loses nothing.
  const std::string plain = Document("plain.txt", "caf\xE9");
  // Opening the two in turn makes omega.txt a newly opened document in the second round as well,
  // yet its warning must not come again.
  for (int opening = 0; opening < 2; ++opening) {
    ASSERT_TRUE(core_.OpenDocument(path, OpenOptions{.warn = true}));
    ASSERT_TRUE(core_.OpenDocument(plain, OpenOptions{.warn = true}));
  }
  EXPECT_EQ(sink_.warnings, std::vector<std::string>{"Caract\xE8res remplac\xE9s par ? : 2\n" + path});
  ASSERT_TRUE(core_.OpenDocument(path, OpenOptions{.warn = true}));
  // In the code page é is E9 and € is 80, and each omega has become a question mark. The text ends
  // in one line feed more than the file, to which Document added one.
  EXPECT_EQ(core_.Document().text, "caf\xE9 \x80 ? ?\n\n");
}

TEST_F(WindowCoreTest, MissingWindowDocumentIsToldAndKeepsItsPath) {
  const std::string missing = (folder_.Path() / "absent.txt").string();
  EXPECT_FALSE(core_.OpenWindowDocument(missing, OpenOptions{.warn = true}));
  EXPECT_EQ(sink_.warnings, std::vector<std::string>{NotFound(missing)});
  // The path stays although no document is open, so HasDocument, not the path, tells whether there
  // is one. Closing clears the path.
  EXPECT_EQ(core_.DocumentPath(), missing);
  EXPECT_FALSE(core_.HasDocument());
  core_.CloseDocument();
  EXPECT_TRUE(core_.DocumentPath().empty());
}

// A sink that keeps what a run tells, progress and messages, in one list in
// the order told, and cancels at document `cancelAt` (0: never).
class EventSink final : public MessageSink {
 public:
  explicit EventSink(int cancelAt) : cancelAt_(cancelAt) {}
  void ShowWarning(std::string_view text) override { events.push_back("warning " + std::string(text)); }
  void ShowNotice(std::string_view text) override { events.push_back("notice " + std::string(text)); }
  // Keeps only the latest status, apart from the events, so a test compares the final text and not
  // the steps towards it.
  void SetStatus(std::string_view text) override { status = text; }
  // Records the document before answering, so the one at which the run is cancelled is still in
  // the list. Documents count from 1, which is why a cancelAt of 0 matches none.
  [[nodiscard]] bool ReportProgress(int index, int count) override {
    events.push_back("document " + std::to_string(index) + "/" + std::to_string(count));
    return index != cancelAt_;
  }

  std::vector<std::string> events;
  std::string status;

 private:
  int cancelAt_;
};

// What a run over a corpus told and left.
struct CorpusRun {
  std::vector<std::string> events;
  std::string status;
  std::vector<std::string> listing;
  std::string result;  // the whole result, with the extracts of sentences

  // Compares all four members, so a difference in the order of the events counts as well as one in
  // the result.
  bool operator==(const CorpusRun&) const = default;
};

// Used by GoogleTest when two runs differ. The listing is not printed, only the events, the status
// and the result.
void PrintTo(const CorpusRun& run, std::ostream* out) {
  for (const std::string& event : run.events) *out << event << "\n";
  *out << run.status << "\n" << run.result;
}

using CorpusCommand = std::function<void(WindowCore& core, std::span<const std::string> corpus)>;

// The ASSERT macros return from the enclosing function without a value, so the lambda has to
// return nothing; a failure leaves the command, not the test that called it.
const CorpusCommand kSearchChat = [](WindowCore& core, std::span<const std::string> corpus) {
  AskOf(core, "chat", true);
  ASSERT_FALSE(core.Search({}, corpus).cancelled);
};

// Same shape as the search command, so a test can run both in one loop.
const CorpusCommand kWordList = [](WindowCore& core, std::span<const std::string> corpus) {
  WordDialogChoices choices;
  choices.result = ResultForm::Identical;
  choices.corpus = true;
  core.ApplyWordListChoices(choices, true);
  (void)core.WordList(corpus);
};

// Runs a command in a fresh core and gathers everything observable in a CorpusRun. Runs with
// different thread counts can then be compared as a whole.
class CorpusThreadsTest : public WindowCoreTest {
 protected:
  // `command` over `corpus` by a window of its own that may use `threads`.
  CorpusRun Run(const CorpusCommand& command, std::span<const std::string> corpus, int threads, int cancelAt = 0) {
    // Sink and core are new for each call, so nothing from an earlier run can slip into the
    // comparison. The process with its rules is shared.
    EventSink sink(cancelAt);
    WindowCore core(process_, sink);
    // Set before the command, so that the run it starts is already bound by this number.
    core.SetThreads(threads);
    command(core, corpus);
    EXPECT_EQ(core.Request().threads, threads) << "the request keeps the threads it was given";
    StringSink out;
    // The result is written while the core still exists, as it is drawn from the core's targets
    // and, for the extracts, from the core itself.
    WriteResult(core.Result(), ResultSections{.extracts = ExtractKind::Sentences}, core, out);
    return {sink.events, sink.status, ListingOf(core.Targets()), out.Bytes()};
  }

  // Documents of a few sentences each, more of them than the threads.
  std::vector<std::string> Documents(int count) {
    std::vector<std::string> corpus;
    for (int i = 0; i < count; ++i) {
      std::string text = "le chat " + std::to_string(i) + ",";
      // Adds i % 4 + 1 pairs of lines, so lengths vary: document 3 gets four, document 4 one. With
      // uneven work, threads are likely to finish out of order.
      for (int k = 0; k <= i % 4; ++k) text += " un chaton, un chat\nle chien";
      corpus.push_back(Document("d" + std::to_string(i) + ".txt", text));
    }
    return corpus;
  }
};

TEST_F(CorpusThreadsTest, RunIsTheSameAtAnyNumberOfThreads) {
  const std::string missing = (folder_.Path() / "absent.txt").string();
  const std::string omega = Document("omega.txt", "chat \xCE\xA9");
  // Four special entries come first: a plain document, an empty path, a missing file and one that
  // loses a character. With the nine below the corpus has 13.
  std::vector<std::string> corpus = {Document("un.txt", "chat noir, chat gris"), "", missing, omega};
  for (const std::string& path : Documents(9)) corpus.push_back(path);

  const CorpusRun oneThread = Run(kSearchChat, corpus, 1);
  const std::string count = "/" + std::to_string(corpus.size());
  // The first seven events cover the special entries: documents 1 and 2 with no message, 3 and its
  // warning, 4 and its notice, then 5. Each message must follow its own document.
  const std::vector<std::string> told(oneThread.events.begin(), oneThread.events.begin() + 7);
  EXPECT_EQ(told, (std::vector<std::string>{"document 1" + count, "document 2" + count, "document 3" + count,
                                            "warning " + NotFound(missing), "document 4" + count,
                                            "notice Caract\xE8res remplac\xE9s par ? : 1\n" + omega,
                                            "document 5" + count}));
  // One event per document plus the warning and the notice: 13 + 2 = 15.
  EXPECT_EQ(oneThread.events.size(), corpus.size() + 2);
  for (const CorpusCommand& command : {kSearchChat, kWordList}) {
    // One thread gives the reference. Events, status, listing and result must all match it, so
    // messages have to come in corpus order whichever thread reads the document.
    const CorpusRun expected = Run(command, corpus, 1);
    for (const int threads : {2, 7}) EXPECT_EQ(Run(command, corpus, threads), expected) << threads << " threads";
  }
}

// The second reading of a document finds again what the first found: its
// occurrences are counted once, and the header names it twice.
TEST_F(CorpusThreadsTest, ADocumentListedTwiceIsCountedOnce) {
  std::vector<std::string> corpus = Documents(9);
  const std::vector<std::string> once = corpus;
  // Puts document 1 in again at index 5, which moves the later ones up by one.
  corpus.insert(corpus.begin() + 5, corpus[1]);
  // After that insertion index 8 holds document 7, so the corpus ends with a repeat of it and has
  // 11 entries.
  corpus.push_back(corpus[8]);
  for (const CorpusCommand& command : {kSearchChat, kWordList}) {
    const CorpusRun expected = Run(command, once, 1);
    for (const int threads : {1, 2, 7}) {
      const CorpusRun twice = Run(command, corpus, threads);
      // Only listing and status are compared. The events and the header differ by right, since the
      // longer corpus announces and names more entries.
      EXPECT_EQ(twice.listing, expected.listing) << threads << " threads";
      EXPECT_EQ(twice.status, expected.status) << threads << " threads";
    }
  }
}

TEST_F(CorpusThreadsTest, CancelStopsAtTheSameDocumentAtAnyNumberOfThreads) {
  const std::vector<std::string> corpus = Documents(12);
  // A view of the first four documents, the ones that are complete when the run is cancelled at
  // the fifth. It points into corpus, which must stay unchanged meanwhile.
  const std::span<const std::string> before(corpus.begin(), 4);
  for (const CorpusCommand& command : {kSearchChat, kWordList}) {
    const CorpusRun whole = Run(command, before, 1);
    for (const int threads : {1, 2, 7}) {
      const CorpusRun cancelled = Run(command, corpus, threads, 5);
      // Work that other threads may have done on later documents must not show: the outcome equals
      // a run over the first four alone.
      EXPECT_EQ(cancelled.listing, whole.listing) << threads << " threads";
      EXPECT_EQ(cancelled.status, whole.status) << threads << " threads";
      // Five announcements and nothing after them, even with seven threads.
      EXPECT_EQ(cancelled.events.size(), 5u) << threads << " threads";
      EXPECT_EQ(cancelled.events.back(), "document 5/12") << threads << " threads";
    }
  }
}

// A corpus word list, as one list or, given `spill`, in runs: what it told
// and its whole result, in which a list made of runs has no extracts.
struct WordListWay {
  bool rightSort = false;
  bool references = true;
  // Left empty, the words go into one list through WordList; given a value, WordListInRuns is used
  // with these limits.
  std::optional<RunSpill> spill;
};

// Adds the comparison between the two ways of making a corpus word list, using the documents of
// the base fixture.
class WordListInRunsTest : public CorpusThreadsTest {
 protected:
  CorpusRun RunWordList(std::span<const std::string> corpus, int threads, const WordListWay& way) {
    EventSink sink(0);
    WindowCore core(process_, sink);
    core.SetThreads(threads);
    WordDialogChoices choices;
    choices.result = ResultForm::Identical;
    choices.corpus = true;
    choices.rightSort = way.rightSort;
    core.ApplyWordListChoices(choices, true);
    const int code = way.spill ? core.WordListInRuns(corpus, way.references, *way.spill) : core.WordList(corpus);
    // Both ways return the sort code of the list, which depends on the right sort alone.
    EXPECT_EQ(code, way.rightSort ? SortRightKeyUp : SortKeyUp);
    StringSink out;
    WriteResult(core.Result(), ResultSections{.listReferences = way.references}, core, out);
    // The core ends with this function, and any file it keeps for its runs should go with it; the
    // caller checks the folder afterwards.
    return {sink.events, sink.status, ListingOf(core.Targets()), out.Bytes()};
  }

  // Documents whose words come again from one to the next, with bytes
  // above 127 that the sort from the right takes as signed, a missing, an
  // empty and an unreadable entry, and documents listed twice.
  std::vector<std::string> Corpus() {
    // The order of the insertions matters, as each index counts the entries already put in. The
    // result begins d0, d1, absent, d2, empty, d3, unreadable, d1, d4.
    std::vector<std::string> corpus = Documents(9);
    corpus.insert(corpus.begin() + 2, (folder_.Path() / "absent.txt").string());
    corpus.insert(corpus.begin() + 4, "");
    corpus.push_back(Document("accents.txt", "\xe9t\xe9 ete \xc9T\xc9 chat, le chat"));
    // Left out where the system can offer no such file; the positions used below exist all the
    // same.
    if (const std::optional<std::string> unreadable = UnreadableFile(folder_.Path())) {
      corpus.insert(corpus.begin() + 6, *unreadable);
    }
    corpus.insert(corpus.begin() + 7, corpus[1]);
    // The first document comes again at the very end, far from its first reading, while d1 above
    // is repeated close by.
    corpus.push_back(corpus[0]);
    return corpus;
  }
};

TEST_F(WordListInRunsTest, WritesTheResultOfOneListAndTellsTheSame) {
  const std::vector<std::string> corpus = Corpus();
  const fs::path spillFolder = folder_.Path() / "runs";
  // Made beforehand, and kept apart from the documents, so that it holds nothing but what the runs
  // put there.
  fs::create_directory(spillFolder);
  for (const bool rightSort : {false, true}) {
    for (const bool references : {true, false}) {
      // The reference is one list made by one thread; each of the six combinations of held bytes
      // and threads below must reproduce it.
      const CorpusRun oneList = RunWordList(corpus, 1, {.rightSort = rightSort, .references = references, .spill = std::nullopt});
      // Guards against a comparison of two empty results, which would pass without showing
      // anything.
      ASSERT_FALSE(oneList.listing.empty());
      // Runs held in memory, and each put aside in a file as soon as made.
      for (const std::size_t held : {RunSpill::kDefaultHeldBytes, std::size_t{0}}) {
        for (const int threads : {1, 2, 7}) {
          const WordListWay way{.rightSort = rightSort,
                                .references = references,
                                .spill = RunSpill{.heldBytes = held, .folder = spillFolder}};
          const CorpusRun inRuns = RunWordList(corpus, threads, way);
          const std::string what = "right sort " + std::to_string(rightSort) + ", references " +
                                   std::to_string(references) + ", held " + std::to_string(held) + ", " +
                                   std::to_string(threads) + " threads";
          // Compared field by field, because the listing differs by design: a list in runs leaves
          // no targets in the core.
          EXPECT_EQ(inRuns.events, oneList.events) << what;
          EXPECT_EQ(inRuns.status, oneList.status) << what;
          EXPECT_EQ(inRuns.result, oneList.result) << what;
          EXPECT_TRUE(inRuns.listing.empty()) << what;
          EXPECT_TRUE(fs::is_empty(spillFolder)) << what << ": the runs' file goes with the window";
        }
      }
    }
  }
}

TEST_F(WordListInRunsTest, RunsPutAsideLieInTheTempFolderOnlyWhileTheListLasts) {
  const fs::path spillFolder = folder_.Path() / "runs";
  fs::create_directory(spillFolder);
  EventSink sink(0);
  WindowCore core(process_, sink);
  WordDialogChoices choices;
  choices.corpus = true;
  // Sets up a corpus word list with the other choices at their defaults, since this test looks
  // only at the folder.
  core.ApplyWordListChoices(choices, true);
  (void)core.WordListInRuns(Documents(3), true, {.heldBytes = 0, .folder = spillFolder});
  // With zero bytes held in memory, the runs must be in a file, and it stays as long as the core
  // may still need it for the result.
  EXPECT_FALSE(fs::is_empty(spillFolder));
  (void)core.WordList(Documents(3));
  EXPECT_TRUE(fs::is_empty(spillFolder)) << "the next run lets the runs go";
  (void)core.WordListInRuns(Documents(3), true, {.heldBytes = 0, .folder = spillFolder});
  // The runs were put aside afresh just before, so an empty folder here is the work of the
  // clearing and not of the word list above.
  core.ClearTargets();
  EXPECT_TRUE(fs::is_empty(spillFolder)) << "so does any change to the targets";
}

}  // namespace
}  // namespace varlo
