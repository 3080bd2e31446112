#include "cli/run_target.h"

#include "collections/collection_file.h"
#include "collections/collection_messages.h"

namespace varlo::cli {

bool ReadCorpusOption(std::string_view argument, ArgumentCursor& cursor, RunTarget& target,
                      CliStatus& status) {
  if (argument != "--corpus") return false;
  const auto path = cursor.Value(argument, status);
  if (path) target.corpusFile = *path;
  return true;
}

CliStatus ReadDocumentArgument(std::string_view argument, RunTarget& target) {
  if (!target.documentPath.empty()) return CliStatus::Usage("only one document can be given");
  target.documentPath = std::string(argument);
  return CliStatus::Success();
}

CliStatus OpenRunTarget(RunTarget& target, WindowCore& window) {
  if (target.documentPath.empty() == target.corpusFile.empty()) {
    return CliStatus::Usage("give either a document or --corpus FILE");
  }
  if (!target.corpusFile.empty()) {
    auto entries = ReadCollectionFile(target.corpusFile);
    if (!entries) {
      window.sink.ShowWarning(CannotReadFileText(window.process.language, target.corpusFile));
      return {kExitFileError, {}};
    }
    target.corpus = std::move(*entries);
    return CliStatus::Success();
  }
  if (!window.OpenDocument(target.documentPath, true, false)) return {kExitFileError, {}};
  window.documentPath = target.documentPath;
  return CliStatus::Success();
}

CliStatus RunEnd(const ConsoleSink& sink, CliStatus written) {
  if (written.ok() && sink.WarningShown()) return {kExitFileError, {}};
  return written;
}

}  // namespace varlo::cli
