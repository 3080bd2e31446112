#include "cli/output_options.h"

#include <array>
#include <iostream>

#include "base/byte_sink.h"
#include "search/target_order.h"

namespace varlo::cli {
namespace {

constexpr std::array<std::string_view, 6> kSortWords = {"count", "count-desc", "text",
                                                        "text-desc", "right", "right-desc"};
constexpr std::array<std::string_view, 4> kExtractWords = {"none", "words", "sentences",
                                                           "paragraphs"};

class StdoutSink final : public ByteSink {
 public:
  void Write(std::string_view bytes) override { std::cout.write(bytes.data(), bytes.size()); }
};

}  // namespace

bool ReadOutputOption(std::string_view argument, ArgumentCursor& cursor, OutputOptions& options,
                      CliStatus& status) {
  if (argument == "--sort") {
    const auto word = cursor.Value(argument, status);
    if (word) options.sortCode = ToChoice(*word, argument, kSortWords, status);
  } else if (argument == "--by-document") {
    options.byDocument = true;
  } else if (argument == "--no-header") {
    options.sections.header = false;
  } else if (argument == "--no-list") {
    options.sections.list = false;
  } else if (argument == "--no-list-refs") {
    options.sections.listReferences = false;
  } else if (argument == "--extracts") {
    const auto word = cursor.Value(argument, status);
    const auto kind = word ? ToChoice(*word, argument, kExtractWords, status) : std::nullopt;
    if (kind) options.extracts = static_cast<ExtractKind>(*kind);
  } else if (argument == "--no-extract-refs") {
    options.sections.extractReferences = false;
  } else if (argument == "-o" || argument == "--out") {
    const auto path = cursor.Value(argument, status);
    if (path) options.outPath = *path;
  } else if (argument == "--append") {
    options.append = true;
  } else if (argument == "--utf8") {
    options.utf8 = true;
  } else {
    return false;
  }
  return true;
}

CliStatus WriteOutput(WindowCore& window, const OutputOptions& options,
                      std::span<const std::string> corpus) {
  if (options.byDocument && !options.sortCode) {
    return CliStatus::Usage("--by-document goes with --sort");
  }
  if (options.append && options.outPath.empty()) return CliStatus::Usage("--append needs --out");
  if (options.sortCode) SortTargets(window.targets, *options.sortCode, options.byDocument);

  ResultSections sections = options.sections;
  sections.extracts = options.extracts.value_or(ExtractKindForContext(window.request.context));

  if (!options.outPath.empty()) {
    const ResultFileChoice file{.path = options.outPath, .append = options.append, .utf8 = options.utf8};
    if (window.SaveResult(file, sections, corpus) != WriteStatus::Saved) {
      return CliStatus::FileError("cannot write the result file " + options.outPath);
    }
    return CliStatus::Success();
  }
  const ResultSource source{.targets = window.targets,
                            .request = window.request,
                            .documentPath = window.documentPath,
                            .corpusPaths = corpus,
                            .language = window.process.language};
  StdoutSink out;
  Utf8Sink utf8(out);
  WriteResult(source, sections, window, options.utf8 ? static_cast<ByteSink&>(utf8) : out);
  std::cout.flush();
  return CliStatus::Success();
}

}  // namespace varlo::cli
