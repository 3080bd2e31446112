// One main window's data and the operations on it that are not widget
// handling: its main document and two translations, its search request and
// targets, and opening, closing, searching and writing the result.
//
// The desktop window owns one and adds what the widgets show; varlo-cli
// drives one without any pane bound. The process-wide values are borrowed
// from the Process, messages go to the sink. The main document's panes are
// bound by the owner; without them the document is loaded and searched but
// never shown.
//
// The core owns its state: the request changes through the operations that
// stand for the dialogs and the command lines, the targets only through
// the runs and the target operations, each of which it reports to its
// TargetsObserver. Opening a document always goes to an empty main
// document: callers close the one that is open first, as the window's
// commands do.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/process.h"
#include "app/targets_observer.h"
#include "base/message_sink.h"
#include "document/rtf_document.h"
#include "results/extract_documents.h"
#include "results/result_writer.h"
#include "results/save_result.h"
#include "results/target_runs.h"
#include "search/search_request.h"
#include "search/search_run.h"
#include "search/targets.h"
#include "search/word_list_run.h"

namespace varlo {

// How a document is opened into the main document.
struct OpenOptions {
  // A file that is missing or cannot be read is told through the sink.
  bool warn = true;
  // The document is displayed in the panes bound to it.
  bool show = false;
};

class WindowCore final : public ExtractDocuments {
 public:
  WindowCore(Process& process, MessageSink& sink);

  [[nodiscard]] Process& ProcessValues() const { return process_; }
  [[nodiscard]] MessageSink& Sink() const { return sink_; }

  // Told of every change to the targets from now on; null for none. The
  // observer must outlive the core or be replaced first.
  void SetTargetsObserver(TargetsObserver* observer) { observer_ = observer; }

  // --- The main document and its translations.
  [[nodiscard]] bool HasDocument() const { return document_.loaded; }
  // Full path of the window's own document; empty when none was opened.
  [[nodiscard]] const std::string& DocumentPath() const { return documentPath_; }
  // The documents with the panes bound to them, for what the panes show.
  [[nodiscard]] const cRtf& Document() const { return document_; }
  [[nodiscard]] cRtf& Document() { return document_; }
  [[nodiscard]] const cRtf& Translation(int which) const { return translations_[which]; }
  [[nodiscard]] cRtf& Translation(int which) { return translations_[which]; }

  // Loads `path` into the main document. A missing file is told with
  // "Fichier non trouvé :", one that cannot be read with "Impossible de
  // lire le fichier :", when `options.warn` is on. Returns whether the
  // document could be read.
  bool OpenDocument(const std::string& path, OpenOptions options);
  // The same for the window's own document, the one the user chose: its
  // path becomes the window's document path whether or not it could be read.
  bool OpenWindowDocument(const std::string& path, OpenOptions options);
  // Empties both translations and the main document.
  void CloseDocument() override;

  // --- The search request.
  [[nodiscard]] const SearchRequest& Request() const { return request_; }
  void SetRequest(SearchRequest request) { request_ = std::move(request); }
  // How many threads the runs may use (see SearchRequest::threads).
  void SetThreads(int threads) { request_.threads = threads; }
  // The strings of the next search, which the Find dialog edits in place.
  [[nodiscard]] cArrowList& SearchStrings() { return request_.strings; }
  // The strings of the next search, each given its index as its order.
  void SetSearchStrings(cArrowList strings);
  // The active filters, with their names as the result header gives them.
  void SetFilters(cFilterList filters, std::string names);
  // The option fields as the Find dialog and the word-list dialog set them
  // when they close with "OK".
  void ApplyFindChoices(const FindDialogChoices& choices, bool corpusOpen);
  void ApplyWordListChoices(const WordDialogChoices& choices, bool corpusOpen);
  // Takes the search strings and options of the command line (see
  // TakeCommandLineSearch); false when there is nothing to search.
  [[nodiscard]] bool TakeCommandLineSearch(StartupOptions& options, bool corpusOpen);

  // --- The targets.
  [[nodiscard]] const cTargetList& Targets() const { return targets_; }
  // A target of the list, whose current occurrence the caller may move.
  [[nodiscard]] cTarget& TargetAt(std::size_t index) { return targets_[index]; }
  void SortTargets(int code, bool byDocument);
  void ClearTargets();
  // Runs `change` on the list, reported as every other change.
  void ChangeTargets(const std::function<void(cTargetList&)>& change);

  // The window's own thesaurus.
  [[nodiscard]] Collection& Thesaurus() { return thesaurus_; }

  // --- The runs.
  // Runs the request over the open document, or over every document of
  // `corpus` when the request says so: each entry read without being
  // shown, one missing or unreadable told and skipped, an empty entry
  // skipped silently, the targets labelled with their document; no
  // document is open afterwards. The run stops between documents when the
  // sink reports a cancel.
  [[nodiscard]] SearchOutcome Search(const VariantStep& variants, std::span<const std::string> corpus);

  // Counts every word of the open document, or of every corpus document
  // when the request says so, in the same way. Returns the sort code applied.
  int WordList(std::span<const std::string> corpus);
  // The same for a result without extracts written in the word list's own
  // order: each document's targets become a sorted run of result lines,
  // with their references when `references` is on, and the result merges
  // the runs (see TargetRuns), so that memory does not grow with the
  // corpus. The window's list stays empty until the next run.
  int WordListInRuns(std::span<const std::string> corpus, bool references, const RunSpill& spill = {});

  // Runs the search, or with `wordList` the word list, of `source` over
  // this window's open document: with its strings and filters and the
  // options that shape what is found and shown, while the strings, filters,
  // generation and right sort of this window's request stay its own. The
  // targets found are added to the list. Returns the sort code applied.
  int RepeatRun(WindowCore& source, bool wordList);

  // What the result writer writes from. Its corpus documents are those the
  // last corpus run read, in corpus order: the header names no other.
  [[nodiscard]] ResultSource Result() const;

  // Writes the result to the file the user chose; a file that cannot be
  // written is told, naming it.
  WriteStatus SaveResult(const ResultFileChoice& file, const ResultSections& sections);

  // ExtractDocuments: the result writer reopens corpus documents through these.
  [[nodiscard]] std::string_view MainText() const override { return document_.text; }
  [[nodiscard]] MarkPosition PositionInfo(int viewPos) const override { return document_.PositionInfo(viewPos); }
  [[nodiscard]] bool OpenDocument(const std::string& path) override {
    return OpenDocument(path, OpenOptions{.warn = true, .show = false});
  }

  // The variant step of a run without dialogs: the generated strings are
  // added, and a Genor list file that could not be written is told.
  [[nodiscard]] VariantStep VariantsWithoutReview();

 private:
  // How reading a file into a document went, before anything is told.
  enum class Reading { Missing, Unreadable, Read };
  // Only reads `markers`, so that corpus documents can be read side by side;
  // a plain text is read on `threads` threads.
  static Reading ReadDocument(const std::string& path, const MarkerChars& markers, cRtf& document, int threads);
  // Tells what `reading` of `path` gave, when `warn` is on; returns whether
  // the document was read.
  bool TellReading(const std::string& path, Reading reading, std::int64_t replacedCharacters, bool warn);

  // A corpus entry as the pool leaves it for the run: how its reading went
  // and, once read, what `collector` made of it.
  template <typename Made>
  struct CorpusEntry;
  // Empties the targets and scans the open document, unlabelled, or, when
  // the request says so, every corpus document, labelled, as Search tells.
  // Corpus documents are read on `pool` threads and each handed to
  // `collector.Make(document, label, index)` there; what it made is taken in
  // corpus order by `collector.Keep(index, made)`, the messages told and the
  // cancel asked for between two of them, so that the run is the same at
  // any number of threads. The open document, and an entry whose label an
  // earlier one has, is scanned on this thread by
  // `collector.ScanInto(document, label)` into what holds that label's
  // targets.
  template <typename Collector>
  void ScanDocuments(std::span<const std::string> corpus, int pool, Collector& collector);
  // The word list's scan of one document, with the request's options and filters.
  [[nodiscard]] std::function<void(const cRtf&, std::string_view, cTargetList&)> WordScanOf() const;
  void TargetsAboutToChange();
  void TargetsChanged();

  Process& process_;
  MessageSink& sink_;
  TargetsObserver* observer_ = nullptr;
  cRtf document_;
  cRtf translations_[2];
  std::string documentPath_;
  // The documents whose replaced characters have been told.
  std::set<std::string> toldReplacements_;
  SearchRequest request_;
  cTargetList targets_;
  // The list of the last word list in runs; null after any other run.
  std::unique_ptr<TargetRuns> runs_;
  std::vector<std::string> documentsRead_;
  Collection thesaurus_{CollectionKind::Thesaurus, process_.language};
};

// "Fichier non trouvé :", a line break and the path, in the interface language.
[[nodiscard]] std::string FileNotFoundMessage(const LanguageTables& language, std::string_view path);

}  // namespace varlo
