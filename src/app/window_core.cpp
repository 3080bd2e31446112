#include "app/window_core.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "app/command_line_search.h"
#include "app/into_target_runs.h"
#include "app/ordered_pipeline.h"
#include "collections/collection_messages.h"
#include "search/document_label.h"
#include "search/document_scan.h"
#include "search/genor_generation.h"
#include "search/scan_plan.h"
#include "search/target_order.h"
#include "search/word_list_scan.h"

namespace varlo {

std::string FileNotFoundMessage(const LanguageTables& language, std::string_view path) {
  return language.TranslateText("Fichier non trouv\xE9 :") + "\n" + std::string(path);
}

WindowCore::WindowCore(Process& process, MessageSink& sink) : process_(process), sink_(sink) {}

WindowCore::Reading WindowCore::ReadDocument(const std::string& path, const MarkerChars& markers, cRtf& document,
                                             int threads) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return Reading::Missing;
  document.Load(path, markers, threads);
  return document.loaded ? Reading::Read : Reading::Unreadable;
}

bool WindowCore::TellReading(const std::string& path, Reading reading, std::int64_t replacedCharacters, bool warn) {
  if (!warn) return reading == Reading::Read;
  switch (reading) {
    case Reading::Missing: sink_.ShowWarning(FileNotFoundMessage(process_.language, path)); return false;
    case Reading::Unreadable: sink_.ShowWarning(CannotReadFileText(process_.language, path)); return false;
    case Reading::Read: break;
  }
  // A document written in UTF-8 is read into the code page; what the code
  // page lacks is told once per document, however often it is reopened.
  if (replacedCharacters > 0 && toldReplacements_.insert(path).second) {
    sink_.ShowNotice(ReplacedCharactersText(process_.language, path, replacedCharacters));
  }
  return true;
}

bool WindowCore::OpenDocument(const std::string& path, OpenOptions options) {
  const Reading reading = ReadDocument(path, process_.rules.markers, document_, request_.threads);
  if (!TellReading(path, reading, document_.replacedCharacters, options.warn)) return false;
  if (options.show && document_.view) document_.Display();
  return true;
}

bool WindowCore::OpenWindowDocument(const std::string& path, OpenOptions options) {
  documentPath_ = path;
  return OpenDocument(path, options);
}

void WindowCore::CloseDocument() {
  translations_[1].Clear();
  translations_[0].Clear();
  document_.Clear();
  documentPath_.clear();
}

void WindowCore::SetSearchStrings(cArrowList strings) {
  request_.strings = std::move(strings);
  NumberStrings(request_.strings);
}

void WindowCore::SetFilters(cFilterList filters, std::string names) {
  request_.filters = std::move(filters);
  request_.filterNames = std::move(names);
}

void WindowCore::ApplyFindChoices(const FindDialogChoices& choices, bool corpusOpen) {
  SetFieldsFromDialog(request_, choices, HasDocument(), corpusOpen);
}

void WindowCore::ApplyWordListChoices(const WordDialogChoices& choices, bool corpusOpen) {
  SetWordListFields(request_, choices, HasDocument(), corpusOpen);
}

bool WindowCore::TakeCommandLineSearch(StartupOptions& options, bool corpusOpen) {
  return varlo::TakeCommandLineSearch(request_, options, HasDocument(), corpusOpen);
}

void WindowCore::TargetsAboutToChange() {
  // Runs stand for the targets of the word list that made them: any change
  // to the targets leaves them behind.
  runs_.reset();
  if (observer_ != nullptr) observer_->TargetsAboutToChange();
}

void WindowCore::TargetsChanged() {
  if (observer_ != nullptr) observer_->TargetsChanged();
}

void WindowCore::ChangeTargets(const std::function<void(cTargetList&)>& change) {
  TargetsAboutToChange();
  change(targets_);
  TargetsChanged();
}

void WindowCore::SortTargets(int code, bool byDocument) {
  ChangeTargets([code, byDocument](cTargetList& targets) { varlo::SortTargets(targets, code, byDocument); });
}

void WindowCore::ClearTargets() {
  ChangeTargets([](cTargetList& targets) { targets.Clear(); });
}

// An entry whose label an earlier one has too is left to the run, which
// scans it into the targets of that label.
template <typename Made>
struct WindowCore::CorpusEntry {
  Reading reading = Reading::Missing;
  std::int64_t replacedCharacters = 0;
  Made made;
};

namespace {

// A finished entry holds only its targets, its text gone, and no document
// is held but those being read and scanned, one a thread. Entries waiting
// for the run keep the pool at work while the run's thread is held up (by
// the user interface, or by a busy machine that sets it aside for a few
// milliseconds): on a loaded machine, documents of 100 KB went 1.5 times
// faster with 16 waiting a thread than with 4.
constexpr std::size_t kEntriesAheadPerThread = 16;

// A corpus run spends the request's threads on documents read and scanned
// side by side, each scanned on one thread: while it lasts the request
// says one, and the pool has the request's own number.
class DocumentThreads {
 public:
  explicit DocumentThreads(SearchRequest& request) : request_(request), asked_(request.threads) {
    if (request_.useCorpus) request_.threads = 1;
  }
  ~DocumentThreads() { request_.threads = asked_; }
  DocumentThreads(const DocumentThreads&) = delete;
  DocumentThreads& operator=(const DocumentThreads&) = delete;

  // The threads of the corpus pool.
  [[nodiscard]] int Pool() const { return std::max(asked_, 1); }

 private:
  SearchRequest& request_;
  const int asked_;
};

// Whether each entry's label is that of an earlier entry.
std::vector<bool> RepeatedLabels(std::span<const std::string> corpus) {
  std::vector<bool> repeated(corpus.size(), false);
  std::set<std::string> labels;
  for (std::size_t i = 0; i < corpus.size(); ++i) {
    if (!corpus[i].empty()) repeated[i] = !labels.insert(DocumentLabel(corpus[i])).second;
  }
  return repeated;
}

// Every document's targets into one list: a corpus document scanned into a
// list of its own on the pool, which joins the run's list in corpus order.
template <typename Scan>
class IntoOneList {
 public:
  using Made = std::unique_ptr<cTargetList>;  // a list is never moved, only what it holds

  IntoOneList(cTargetList& targets, Scan scan) : targets_(targets), scan_(std::move(scan)) {}

  Made Make(const cRtf& document, std::string_view label, std::size_t) const {
    Made made = std::make_unique<cTargetList>();
    scan_(document, label, *made);
    return made;
  }
  void Keep(std::size_t, Made made) { targets_.Absorb(std::move(*made)); }
  void ScanInto(const cRtf& document, std::string_view label) { scan_(document, label, targets_); }

 private:
  cTargetList& targets_;
  Scan scan_;
};

}  // namespace

template <typename Collector>
void WindowCore::ScanDocuments(std::span<const std::string> corpus, int pool, Collector& collector) {
  targets_.Clear();
  documentsRead_.clear();
  if (!request_.useCorpus) {
    collector.ScanInto(document_, "");
    return;
  }
  CloseDocument();
  const std::vector<bool> repeated = RepeatedLabels(corpus);
  const MarkerChars& markers = process_.rules.markers;
  const std::size_t ahead = kEntriesAheadPerThread * static_cast<std::size_t>(pool);
  using Entry = CorpusEntry<typename Collector::Made>;
  OrderedPipeline<Entry> entries(pool, ahead, corpus.size(), [&](std::size_t i) {
    Entry entry;
    if (corpus[i].empty() || repeated[i]) return entry;
    cRtf document;
    // The documents of a corpus share the threads already.
    entry.reading = ReadDocument(corpus[i], markers, document, 1);
    entry.replacedCharacters = document.replacedCharacters;
    if (entry.reading == Reading::Read) entry.made = collector.Make(document, DocumentLabel(corpus[i]), i);
    return entry;
  });
  const int count = static_cast<int>(corpus.size());
  for (int i = 0; i < count; ++i) {
    if (!sink_.ReportProgress(i + 1, count)) break;
    Entry entry = entries.Take();
    const std::string& path = corpus[i];
    if (path.empty()) continue;
    if (repeated[i]) {
      // Scanned into the list that holds its label's targets, the scan
      // drops the occurrences that an earlier entry gave them already.
      if (OpenDocument(path, OpenOptions{.warn = true, .show = false})) {
        documentsRead_.push_back(path);
        collector.ScanInto(document_, DocumentLabel(path));
      }
      CloseDocument();
      continue;
    }
    if (TellReading(path, entry.reading, entry.replacedCharacters, true)) {
      documentsRead_.push_back(path);
      collector.Keep(static_cast<std::size_t>(i), std::move(entry.made));
    }
  }
}

SearchOutcome WindowCore::Search(const VariantStep& variants, std::span<const std::string> corpus) {
  if (!PrepareSearch(request_, process_.rules, variants)) return {.cancelled = true};
  TargetsAboutToChange();
  {
    const DocumentThreads threads(request_);
    const ScanPlan plan(request_, request_.strings, request_.filters, process_.rules);
    IntoOneList collector(targets_, [&plan](const cRtf& document, std::string_view label, cTargetList& targets) {
      SearchDocument(document, plan, label, targets);
    });
    ScanDocuments(corpus, threads.Pool(), collector);
  }
  const int sortCode = FinishSearch(request_, targets_, process_.language, sink_);
  TargetsChanged();
  return {.cancelled = false, .sortCode = sortCode};
}

int WindowCore::WordList(std::span<const std::string> corpus) {
  TargetsAboutToChange();
  {
    const DocumentThreads threads(request_);
    IntoOneList collector(targets_, WordScanOf());
    ScanDocuments(corpus, threads.Pool(), collector);
  }
  const int sortCode = FinishWordList(request_, targets_, process_.language, sink_);
  TargetsChanged();
  return sortCode;
}

int WindowCore::WordListInRuns(std::span<const std::string> corpus, bool references, const RunSpill& spill) {
  TargetsAboutToChange();
  const int sortCode = WordListSortCode(request_);
  auto runs = std::make_unique<TargetRuns>(TargetRunForm{.sortCode = sortCode, .references = references}, spill);
  {
    const DocumentThreads threads(request_);
    IntoTargetRuns collector(corpus, *runs, WordScanOf());
    ScanDocuments(corpus, threads.Pool(), collector);
    collector.Finish();
  }
  sink_.SetStatus(WordListStatusLine(runs->Targets(), runs->Occurrences(), process_.language));
  runs_ = std::move(runs);
  TargetsChanged();
  return sortCode;
}

std::function<void(const cRtf&, std::string_view, cTargetList&)> WindowCore::WordScanOf() const {
  return [this](const cRtf& document, std::string_view label, cTargetList& targets) {
    WordScan(document, request_, request_.filters, label, process_.rules, targets);
  };
}

namespace {

// The options of `from` that shape what a search or word list finds and
// shows; the strings, filters, generation and right sort stay the window's.
void TakeRunOptions(const SearchRequest& from, SearchRequest& to) {
  to.SetOrthography(from.orthography);
  to.ignoreSeparators = from.ignoreSeparators;
  to.context = from.context;
  to.allStrings = from.allStrings;
  to.inOrder = from.inOrder;
  to.resultAsOrthography = from.resultAsOrthography;
  to.resultForm = from.resultForm;
  to.showSymbols = from.showSymbols;
  to.filterNames = from.filterNames;
  to.useCorpus = false;
}

}  // namespace

int WindowCore::RepeatRun(WindowCore& source, bool wordList) {
  SearchRequest& from = source.request_;
  TakeRunOptions(from, request_);
  TargetsAboutToChange();
  int sortCode = 0;
  if (wordList) {
    WordScan(document_, request_, from.filters, {}, process_.rules, targets_);
    sortCode = FinishWordList(request_, targets_, process_.language, sink_);
  } else {
    SearchDocument(document_, request_, from.strings, from.filters, {}, process_.rules, targets_);
    sortCode = FinishSearch(request_, targets_, process_.language, sink_);
  }
  TargetsChanged();
  return sortCode;
}

VariantStep WindowCore::VariantsWithoutReview() {
  return [this](SearchRequest& search) {
    const GenerationOutcome outcome = GenerateVariants(search.strings, process_.genorRules, search.generationLevel,
                                                       search.saveGenerations, process_.programFolder);
    search.variantsCut = outcome.boundReached;
    if (outcome.genorListFailed) {
      sink_.ShowWarning(CannotWriteFileText(process_.language, GenorListPath(process_.programFolder).string()));
    }
    return true;
  };
}

ResultSource WindowCore::Result() const {
  return {.targets = targets_,
          .request = request_,
          .documentPath = documentPath_,
          .corpusPaths = documentsRead_,
          .language = process_.language,
          .runs = runs_.get()};
}

WriteStatus WindowCore::SaveResult(const ResultFileChoice& file, const ResultSections& sections) {
  const WriteStatus status = varlo::SaveResult(file, Result(), sections, *this);
  if (status != WriteStatus::Saved) {
    sink_.ShowWarning(CannotWriteFileText(process_.language, file.path.string()));
  }
  return status;
}

}  // namespace varlo
