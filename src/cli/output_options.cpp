/*
 * Defines the output options, checks how they combine, and writes the result they describe. The
 * rows fill an OutputOptions during reading, CheckOutputOptions judges it once it is complete, and
 * WriteOutput sorts the window's targets before it branches to an export or the result file.
 * Either kind goes to standard output through StdoutSink, or to a file when a path was given.
 */
#include "cli/output_options.h"

#include <iostream>

#include "base/byte_sink.h"
#include "cli/option_rows.h"
#include "collections/collection_messages.h"

namespace varlo::cli {
namespace {

constexpr Word<SortCode> kSortWords[] = {{"count", SortCountUp},    {"count-desc", SortCountDown},
                                         {"text", SortKeyUp},       {"text-desc", SortKeyDown},
                                         {"right", SortRightKeyUp}, {"right-desc", SortRightKeyDown}};
constexpr Word<ExtractKind> kExtractWords[] = {{"none", ExtractKind::None},
                                               {"words", ExtractKind::Words},
                                               {"sentences", ExtractKind::Sentences},
                                               {"paragraphs", ExtractKind::Paragraphs}};

// "result" stands for no format, so giving it equals leaving the option out, and after an earlier
// `--format json` it returns to the result file.
constexpr Word<std::optional<ExportFormat>> kFormatWords[] = {{"result", std::nullopt},
                                                              {"tsv", ExportFormat::Tsv},
                                                              {"csv", ExportFormat::Csv},
                                                              {"kwic", ExportFormat::Kwic},
                                                              {"json", ExportFormat::Json}};

// Passes bytes on unchanged. A failed write shows in the state of std::cout, which main examines
// at the end of the run.
class StdoutSink final : public ByteSink {
 public:
  void Write(std::string_view bytes) override { std::cout.write(bytes.data(), bytes.size()); }
};

}  // namespace

// The callbacks write through references to `o` and its sections, so `o` must outlive the rows.
// Each sets its own field without looking at the others, which lets the options come in any order.
std::vector<OptionRow> OutputRows(OutputOptions& o) {
  ResultSections& sections = o.sections;
  return {
      ChoiceRow<SortCode>({"--sort"}, kSortWords, "sorts the targets again before writing",
                          [&o](SortCode code) { o.sort = code; }),
      FlagRow({"--by-document"}, "with --sort, keeps each document's targets together", [&o] { o.byDocument = true; }),
      FlagRow({"--no-header"}, "leaves out the information header", [&sections] { sections.header = false; }),
      FlagRow({"--no-list"}, "leaves out the target list", [&sections] { sections.list = false; }),
      FlagRow({"--no-list-refs"}, "leaves out the references of the target list",
              [&sections] { sections.listReferences = false; }),
      ChoiceRow<ExtractKind>({"--extracts"}, kExtractWords, "the extracts written (default: those of the context)",
                             [&o](ExtractKind kind) { o.extracts = kind; }),
      FlagRow({"--no-extract-refs"}, "leaves out the references of the extracts",
              [&sections] { sections.extractReferences = false; }),
      ValueRow({"-o", "--out"}, "FILE", "writes the result to FILE (default: standard output)",
               [&o](std::string_view option, std::string_view path) {
                 // An empty path would still count as an output file, since later code tests
                 // whether `outPath` is set, not what it holds.
                 if (path.empty()) return CliStatus::Usage(std::string(option) + " needs a file name");
                 o.outPath = std::string(path);
                 return CliStatus::Success();
               }),
      FlagRow({"--append"}, "with --out, adds to the end of FILE", [&o] { o.append = true; }),
      FlagRow({"--utf8"}, "writes the result in UTF-8 instead of code page 1252", [&o] { o.utf8 = true; }),
      ChoiceRow<std::optional<ExportFormat>>(
          {"--format"}, kFormatWords,
          "the result file (default), a table of the occurrences, a concordance or JSON; all but "
          "the result in UTF-8",
          [&o](std::optional<ExportFormat> format) { o.format = format; }),
      NumberRow({"--width"}, 0, 1000, "with --format kwic, the characters of context each side (default 40)",
                [&o](int width) { o.width = width; }),
  };
}

CliStatus CheckOutputOptions(const OutputOptions& options) {
  if (options.byDocument && !options.sort) return CliStatus::Usage("--by-document goes with --sort");
  if (options.append && !options.outPath) return CliStatus::Usage("--append needs --out");
  // An unset format also differs from Kwic, so --width without --format is refused as well.
  if (options.width && options.format != ExportFormat::Kwic) {
    return CliStatus::Usage("--width goes with --format kwic");
  }
  const ResultSections& s = options.sections;
  // These choices shape the result file and have no place in ExportChoices. The extracts are
  // missing from the test because exports take them too.
  const bool resultOnly = !s.header || !s.list || !s.listReferences || !s.extractReferences || options.utf8;
  if (options.format && resultOnly) {
    return CliStatus::Usage(
        "--no-header, --no-list, --no-list-refs, --no-extract-refs and --utf8 go with "
        "--format result");
  }
  return CliStatus::Success();
}

namespace {

// The export asked for, to standard output or into the file.
CliStatus WriteExportOutput(WindowCore& window, const OutputOptions& options, ExtractKind extracts) {
  // The format must be set before this call; WriteOutput sees to that. A width left out takes the
  // default of ExportChoices, so that number is not repeated here.
  const ExportChoices choices{
      .format = *options.format, .extracts = extracts, .width = options.width.value_or(ExportChoices{}.width)};
  if (!options.outPath) {
    StdoutSink out;
    WriteExport(window.Targets(), window.DocumentPath(), choices, window, out);
    return CliStatus::Success();
  }
  // Without --append, an export replaces what the file held.
  const WriteMode mode = options.append ? WriteMode::Append : WriteMode::Replace;
  if (SaveExport(*options.outPath, mode, window.Targets(), window.DocumentPath(), choices, window) !=
      WriteStatus::Saved) {
    window.Sink().ShowWarning(CannotWriteFileText(window.ProcessValues().language, *options.outPath));
    // The message is empty because the warning has already told the user; main prints a status
    // message just when there is one, and still returns the exit code.
    return {kExitFileError, {}};
  }
  return CliStatus::Success();
}

}  // namespace

// An explicit "none" is a value like the others and overrides the context; the context decides
// when the option was left out.
ExtractKind ExtractsOf(const OutputOptions& options, const SearchRequest& request) {
  return options.extracts.value_or(ExtractKindForContext(request.context));
}

CliStatus WriteOutput(WindowCore& window, const OutputOptions& options) {
  // Sorting changes the window's own targets, so it has to come before either kind of output reads
  // them.
  if (options.sort) window.SortTargets(*options.sort, options.byDocument);
  const ExtractKind extracts = ExtractsOf(options, window.Request());
  if (options.format) return WriteExportOutput(window, options, extracts);

  // Works on a copy, as the options are const and the extract kind is settled only now.
  ResultSections sections = options.sections;
  sections.extracts = extracts;
  if (options.outPath) {
    const ResultFileChoice file{.path = *options.outPath, .append = options.append, .utf8 = options.utf8};
    // No message is added to the status, since the window's sink tells of the failure.
    if (window.SaveResult(file, sections) != WriteStatus::Saved) return {kExitFileError, {}};
    return CliStatus::Success();
  }
  StdoutSink out;
  Utf8Sink utf8(out);
  // Utf8Sink writes on into `out`, so `out` is declared first and outlives it. The cast gives both
  // branches the common type ByteSink.
  WriteResult(window.Result(), sections, window, options.utf8 ? static_cast<ByteSink&>(utf8) : out);
  return CliStatus::Success();
}

}  // namespace varlo::cli
