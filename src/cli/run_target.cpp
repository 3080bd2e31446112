/*
 * Takes the run's document or corpus from argument to opened state: the argument is stored, the
 * choice checked, then the target opened, and RunEnd settles the exit code after the output is
 * written.
 */
#include "cli/run_target.h"

#include "collections/collection_file.h"
#include "collections/collection_messages.h"

namespace varlo::cli {

CliStatus ReadDocumentArgument(std::string_view argument, RunTarget& target) {
  if (!target.documentPath.empty()) return CliStatus::Usage("only one document can be given");
  target.documentPath = std::string(argument);
  return CliStatus::Success();
}

CliStatus CheckRunTarget(const RunTarget& target) {
  // Both empty and both filled compare equal, so one test catches none given and two given.
  if (target.documentPath.empty() == target.corpusFile.empty()) {
    return CliStatus::Usage("give either a document or --corpus FILE");
  }
  return CliStatus::Success();
}

CliStatus OpenRunTarget(RunTarget& target, WindowCore& window) {
  if (!target.corpusFile.empty()) {
    auto entries = ReadCollectionFile(target.corpusFile);
    if (!entries) {
      // The sink carries the message, so the status returned has only the exit code and no text.
      window.Sink().ShowWarning(CannotReadFileText(window.ProcessValues().language, target.corpusFile));
      return {kExitFileError, {}};
    }
    target.corpus = std::move(*entries);
    return CliStatus::Success();
  }
  if (!window.OpenWindowDocument(target.documentPath, OpenOptions{.warn = true, .show = false})) {
    return {kExitFileError, {}};
  }
  return CliStatus::Success();
}

CliStatus RunEnd(const ConsoleSink& sink, CliStatus written) {
  // A warning does not stop a run, but it turns a success into a file error here; a failed write
  // keeps its own status.
  if (written.ok() && sink.WarningShown()) return {kExitFileError, {}};
  return written;
}

}  // namespace varlo::cli
