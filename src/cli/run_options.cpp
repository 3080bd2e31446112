/*
 * Gathers the options that searches and word lists share and carries them into a window ready to
 * run. The rows store values through references into the RunOptions, which must therefore outlive
 * the table. CheckRunOptions belongs after the last argument, when the whole choice is known.
 * PrepareRun then sets up the process, opens the target and activates the filters, going no
 * further when one of the first two steps fails.
 */
#include "cli/run_options.h"

#include "base/parallel_tasks.h"
#include "cli/argument_cursor.h"
#include "cli/filter_codes.h"
#include "cli/option_rows.h"
#include "cli/shared_rows.h"

namespace varlo::cli {

OptionGroup RunOptionGroup(RunOptions& o) {
  std::vector<OptionRow> rows = {
      ValueRow({"--filter"}, "CODE", "makes the [Filters] line of the rules with that code active; repeatable",
               [&o](std::string_view option, std::string_view code) {
                 CliStatus status;
                 // A code without a converted value is not stored; what the conversion left in
                 // `status` goes back to the parser.
                 if (auto converted = ToCp1252(code, option, status)) o.filterCodes.push_back(*converted);
                 return status;
               }),
      FlagRow({"--right-sort"}, "sorts the targets from the right", [&o] { o.rightSort = true; }),
  };
  for (OptionRow& row : OutputRows(o.output)) rows.push_back(std::move(row));
  rows.push_back(RulesRow(o.process));
  rows.push_back(LanguageRow(o.process));
  rows.push_back(ValueRow({"--corpus"}, "FILE", "runs over every document of a corpus file instead of one document",
                          [&o](std::string_view, std::string_view path) {
                            o.target.corpusFile = std::string(path);
                            return CliStatus::Success();
                          }));
  rows.push_back(ThreadsRow(o.threads));
  rows.push_back(FlagRow({"--quiet"}, "writes neither the status line nor, on a terminal, the progress",
                         [&o] { o.quiet = true; }));
  return {"Options of search and words", std::move(rows)};
}

CliStatus CheckRunOptions(const RunOptions& options) {
  const CliStatus target = CheckRunTarget(options.target);
  // The target is judged first: with both wrong, only its error is told.
  return target.ok() ? CheckOutputOptions(options.output) : target;
}

namespace {

// Whether the progress is drawn at all: on a terminal, unless asked not to.
bool ProgressWanted(const RunOptions& options) { return !options.quiet && StandardErrorIsTerminal(); }

}  // namespace

CliStatus PrepareRun(const char* programPath, RunOptions& options, Process& process, ConsoleSink& sink,
                     WindowCore& window, std::string& filterNames) {
  sink.SetQuiet(options.quiet);
  window.SetThreads(ThreadsFor(options.threads));
  CliStatus status = SetUpProcess(process, programPath, options.process, sink);
  if (!status.ok()) return status;
  // A document long to read shows its progress from its loading on; a
  // corpus once its file has been read.
  const RunTarget& target = options.target;
  // A file of 49,999,999 bytes draws nothing, one of 50,000,000 does. FileBytes gives 0 for a
  // missing file, so that case falls through to OpenRunTarget, which reports it.
  if (ProgressWanted(options) && !target.documentPath.empty() &&
      FileBytes(target.documentPath) >= kLargeDocumentBytes) {
    sink.DrawProgress({&target.documentPath, 1});
  }
  status = OpenRunTarget(options.target, window);
  if (!status.ok()) return status;
  // `target` refers to options.target, so it now shows the corpus that OpenRunTarget has just
  // filled in.
  if (ProgressWanted(options) && !target.corpus.empty()) sink.DrawProgress(target.corpus);
  cFilterList filters;
  status = ActivateFilterCodes(process.rules, options.filterCodes, filters, filterNames);
  window.SetFilters(std::move(filters), filterNames);
  return status;
}

}  // namespace varlo::cli
