#include "cli/words_command.h"

#include <system_error>

#include "cli/console_sink.h"
#include "cli/option_rows.h"
#include "cli/run_options.h"
#include "search/word_list_run.h"

namespace varlo::cli {
namespace {

struct WordsOptions {
  RunOptions run;
  WordDialogChoices dialog;  // the dialog starts with "Modifié" and no symbols
};

CommandTable WordsTable(WordsOptions& o) {
  WordDialogChoices& d = o.dialog;
  std::vector<OptionRow> rows = {
      ChoiceRow<ResultForm>({"--result-form"}, kResultFormWords, "the form of the words (default modified)",
                            [&d](ResultForm result) { d.result = result; }),
      FlagRow({"--symbols"}, "keeps the symbols in the words", [&d] { d.symbols = true; }),
  };
  return {.groups = {{{}, std::move(rows)}, RunOptionGroup(o.run)},
          .bare = [&o](std::string_view argument) { return ReadDocumentArgument(argument, o.run.target); },
          .check = [&o] { return CheckRunOptions(o.run); }};
}

// A corpus word list written as a result file in its own order and without
// extracts never needs all its targets at once: it is merged from runs.
bool WritesInRuns(const WindowCore& window, const OutputOptions& output) {
  const SearchRequest& request = window.Request();
  return request.useCorpus && !output.format && !output.sort && ExtractsOf(output, request) == ExtractKind::None;
}

}  // namespace

std::vector<OptionGroupText> WordsHelp() { return HelpOf(WordsTable); }

CliStatus RunWordsCommand(const char* programPath, std::span<char* const> arguments) {
  WordsOptions o;
  CliStatus status = ReadCommandLine(WordsTable(o), arguments);
  if (!status.ok()) return status;
  o.dialog.rightSort = o.run.rightSort;

  Process process;
  ConsoleSink sink;
  WindowCore window(process, sink);
  status = PrepareRun(programPath, o.run, process, sink, window, o.dialog.filterNames);
  if (!status.ok()) return status;

  o.dialog.corpus = !o.run.target.corpusFile.empty();
  window.ApplyWordListChoices(o.dialog, o.dialog.corpus);

  if (WritesInRuns(window, o.run.output)) {
    (void)window.WordListInRuns(o.run.target.corpus, o.run.output.sections.listReferences);
  } else {
    (void)window.WordList(o.run.target.corpus);
  }
  try {
    return RunEnd(sink, WriteOutput(window, o.run.output));
  } catch (const std::system_error& error) {
    // The runs put aside in the temp folder could not be read back.
    return CliStatus::FileError(error.what());
  }
}

}  // namespace varlo::cli
