// What a varlo-cli run goes over, and the window it runs in: one document
// or every document of a corpus file, opened as the desktop program opens
// them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/window_core.h"
#include "cli/cli_status.h"
#include "cli/console_sink.h"

namespace varlo::cli {

struct RunTarget {
  std::string documentPath;  // empty with a corpus
  std::string corpusFile;    // empty with a document
  std::vector<std::string> corpus;
};

// Takes a bare argument as the document; a second one is a usage error.
[[nodiscard]] CliStatus ReadDocumentArgument(std::string_view argument, RunTarget& target);

// Exactly one of document and corpus must be given.
[[nodiscard]] CliStatus CheckRunTarget(const RunTarget& target);

// Reads the corpus file, or opens the document in `window`. A document or
// corpus file that does not exist is told as the desktop program tells it.
[[nodiscard]] CliStatus OpenRunTarget(RunTarget& target, WindowCore& window);

// Exit code of a run that may have skipped missing corpus documents.
[[nodiscard]] CliStatus RunEnd(const ConsoleSink& sink, CliStatus written);

}  // namespace varlo::cli
