#include "cli/output_options.h"

#include <iostream>

#include "base/byte_sink.h"
#include "cli/option_rows.h"

namespace varlo::cli {
namespace {

constexpr Word<SortCode> kSortWords[] = {
    {"count", SortCountUp},     {"count-desc", SortCountDown},     {"text", SortKeyUp},
    {"text-desc", SortKeyDown}, {"right", SortRightKeyUp}, {"right-desc", SortRightKeyDown}};
constexpr Word<ExtractKind> kExtractWords[] = {{"none", ExtractKind::None},
                                               {"words", ExtractKind::Words},
                                               {"sentences", ExtractKind::Sentences},
                                               {"paragraphs", ExtractKind::Paragraphs}};

class StdoutSink final : public ByteSink {
 public:
  void Write(std::string_view bytes) override { std::cout.write(bytes.data(), bytes.size()); }
};

}  // namespace

std::vector<OptionRow> OutputRows(OutputOptions& o) {
  ResultSections& sections = o.sections;
  return {
      ChoiceRow<SortCode>({"--sort"}, kSortWords, "sorts the targets again before writing",
                          [&o](SortCode code) { o.sort = code; }),
      FlagRow({"--by-document"}, "with --sort, keeps each document's targets together",
              [&o] { o.byDocument = true; }),
      FlagRow({"--no-header"}, "leaves out the information header",
              [&sections] { sections.header = false; }),
      FlagRow({"--no-list"}, "leaves out the target list", [&sections] { sections.list = false; }),
      FlagRow({"--no-list-refs"}, "leaves out the references of the target list",
              [&sections] { sections.listReferences = false; }),
      ChoiceRow<ExtractKind>({"--extracts"}, kExtractWords,
                             "the extracts written (default: those of the context)",
                             [&o](ExtractKind kind) { o.extracts = kind; }),
      FlagRow({"--no-extract-refs"}, "leaves out the references of the extracts",
              [&sections] { sections.extractReferences = false; }),
      ValueRow({"-o", "--out"}, "FILE", "writes the result to FILE (default: standard output)",
               [&o](std::string_view option, std::string_view path) {
                 if (path.empty()) return CliStatus::Usage(std::string(option) + " needs a file name");
                 o.outPath = std::string(path);
                 return CliStatus::Success();
               }),
      FlagRow({"--append"}, "with --out, adds to the end of FILE", [&o] { o.append = true; }),
      FlagRow({"--utf8"}, "writes the result in UTF-8 instead of code page 1252",
              [&o] { o.utf8 = true; }),
  };
}

CliStatus CheckOutputOptions(const OutputOptions& options) {
  if (options.byDocument && !options.sort) return CliStatus::Usage("--by-document goes with --sort");
  if (options.append && !options.outPath) return CliStatus::Usage("--append needs --out");
  return CliStatus::Success();
}

CliStatus WriteOutput(WindowCore& window, const OutputOptions& options,
                      std::span<const std::string> corpus) {
  if (options.sort) SortTargets(window.targets, *options.sort, options.byDocument);

  ResultSections sections = options.sections;
  sections.extracts = options.extracts.value_or(ExtractKindForContext(window.request.context));

  if (options.outPath) {
    const ResultFileChoice file{.path = *options.outPath, .append = options.append, .utf8 = options.utf8};
    if (window.SaveResult(file, sections, corpus) != WriteStatus::Saved) return {kExitFileError, {}};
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
  return CliStatus::Success();
}

}  // namespace varlo::cli
