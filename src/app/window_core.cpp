#include "app/window_core.h"

#include <filesystem>

#include "collections/collection_messages.h"
#include "search/document_label.h"
#include "search/document_scan.h"
#include "search/word_list_run.h"
#include "search/word_list_scan.h"
#include "search/genor_generation.h"

namespace varlo {

std::string FileNotFoundMessage(const LanguageTables& language, std::string_view path) {
  return language.TranslateText("Fichier non trouv\xE9 :") + "\n" + std::string(path);
}

WindowCore::WindowCore(Process& process, MessageSink& sink) : process(process), sink(sink) {}

bool WindowCore::OpenDocument(const std::string& path, bool warn, bool show) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    if (warn) sink.ShowWarning(FileNotFoundMessage(process.language, path));
    return false;
  }
  document.Load(path, process.rules.markers);
  if (show && document.view) document.Display();
  return true;
}

void WindowCore::CloseDocument() {
  translations[1].Clear();
  translations[0].Clear();
  document.Clear();
  documentPath.clear();
}

template <typename Scan>
void WindowCore::ForEachCorpusDocument(std::span<const std::string> corpus, Scan scan) {
  CloseDocument();
  const int count = static_cast<int>(corpus.size());
  for (int i = 0; i < count; ++i) {
    if (!sink.ReportProgress(i + 1, count)) break;
    const std::string& path = corpus[i];
    if (OpenDocument(path, true, false)) scan(DocumentLabel(path));
    CloseDocument();
  }
}

SearchOutcome WindowCore::Search(const VariantStep& variants, std::span<const std::string> corpus) {
  if (!request.useCorpus) {
    return RunSearch(request, document, process.rules, variants, process.language, sink, targets);
  }
  if (!BeginSearch(request, process.rules, variants, targets)) return {.cancelled = true};
  ForEachCorpusDocument(corpus, [&](const std::string& label) {
    SearchDocument(document, request, request.strings, request.filters, label, process.rules, targets);
  });
  return {.cancelled = false,
          .sortCode = FinishSearch(request, targets, process.language, sink)};
}

int WindowCore::WordList(std::span<const std::string> corpus) {
  if (!request.useCorpus) {
    return RunWordList(request, document, process.rules, process.language, sink, targets);
  }
  targets.Clear();
  ForEachCorpusDocument(corpus, [&](const std::string& label) {
    WordScan(document, request, request.filters, label, process.rules, targets);
  });
  return FinishWordList(request, targets, process.language, sink);
}

VariantStep WindowCore::VariantsWithoutReview() {
  return [this](SearchRequest& search) {
    const GenerationOutcome outcome =
        GenerateVariants(search.strings, process.genorRules, search.generationLevel,
                         search.saveGenerations, process.programFolder);
    search.variantsCut = outcome.boundReached;
    if (outcome.genorListFailed) {
      sink.ShowWarning(
          CannotWriteFileText(process.language, GenorListPath(process.programFolder).string()));
    }
    return true;
  };
}

WriteStatus WindowCore::SaveResult(const ResultFileChoice& file, const ResultSections& sections,
                                        std::span<const std::string> corpus) {
  const ResultSource source{.targets = targets,
                            .request = request,
                            .documentPath = documentPath,
                            .corpusPaths = corpus,
                            .language = process.language};
  const WriteStatus status = varlo::SaveResult(file, source, sections, *this);
  if (status != WriteStatus::Saved) {
    sink.ShowWarning(CannotWriteFileText(process.language, file.path.string()));
  }
  return status;
}

}  // namespace varlo
