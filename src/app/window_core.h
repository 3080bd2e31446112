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
// Opening a document always goes to an empty main document: callers close
// the one that is open first, as the window's commands do.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/message_sink.h"
#include "app/process.h"
#include "document/rtf_document.h"
#include "results/extract_documents.h"
#include "results/result_writer.h"
#include "results/save_result.h"
#include "search/search_request.h"
#include "search/search_run.h"
#include "search/targets.h"

namespace varlo {

class WindowCore final : public ExtractDocuments {
 public:
  WindowCore(Process& process, MessageSink& sink);

  Process& process;
  MessageSink& sink;
  cRtf document;
  cRtf translations[2];
  // Full path of the open main document; empty when none is open.
  std::string documentPath;
  SearchRequest request;
  cTargetList targets;
  Collection thesaurus{CollectionKind::Thesaurus, process.language};

  [[nodiscard]] bool HasDocument() const { return document.loaded; }

  // Loads `path` into the main document and, with `show`, displays it. A
  // missing file is told with "Fichier non trouvé :" when `warn` is on.
  // Returns whether the file existed.
  bool OpenDocument(const std::string& path, bool warn, bool show);
  // Empties both translations and the main document.
  void CloseDocument() override;

  // Runs the request over the open document, or over every document of
  // `corpus` when the request says so: each entry opened in turn without
  // being shown, a missing one told and skipped, the targets labelled with
  // their document; no document is open afterwards. The run stops between
  // documents when the sink reports a cancel.
  [[nodiscard]] SearchOutcome Search(const VariantStep& variants, std::span<const std::string> corpus);

  // Counts every word of the open document, or of every corpus document
  // when the request says so, in the same way. Returns the sort code applied.
  int WordList(std::span<const std::string> corpus);

  // Writes the result to the file the user chose; a file that cannot be
  // written is told, naming it.
  WriteStatus SaveResult(const ResultFileChoice& file, const ResultSections& sections,
                              std::span<const std::string> corpus);

  // ExtractDocuments: the result writer reopens corpus documents through these.
  [[nodiscard]] std::string_view MainText() const override { return document.text; }
  [[nodiscard]] MarkPosition PositionInfo(int viewPos) const override {
    return document.PositionInfo(viewPos);
  }
  [[nodiscard]] bool OpenDocument(const std::string& path) override {
    return OpenDocument(path, true, false);
  }

  // The variant step of a run without dialogs: the generated strings are
  // added, and a Genor list file that could not be written is told.
  [[nodiscard]] VariantStep VariantsWithoutReview();

 private:
  // Runs `scan` on every corpus document in turn, labelled.
  template <typename Scan>
  void ForEachCorpusDocument(std::span<const std::string> corpus, Scan scan);
};

// "Fichier non trouvé :", a line break and the path, in the interface language.
[[nodiscard]] std::string FileNotFoundMessage(const LanguageTables& language, std::string_view path);

}  // namespace varlo
