#include "cli/words_command.h"

#include <array>

#include "cli/cli_process.h"
#include "cli/console_sink.h"
#include "cli/filter_codes.h"
#include "cli/output_options.h"
#include "cli/run_target.h"
#include "search/word_list_run.h"

namespace varlo::cli {
namespace {

constexpr std::array<std::string_view, 3> kResultWords = {"identical", "upper", "modified"};

struct WordsOptions {
  ProcessChoices process;
  WordDialogChoices dialog;  // the dialog starts with "Modifié" and no symbols
  std::vector<std::string> filterCodes;
  OutputOptions output;
  RunTarget target;
};

CliStatus ReadWordsOption(std::string_view argument, ArgumentCursor& cursor, WordsOptions& o) {
  CliStatus status;
  if (argument == "--rules") {
    if (auto v = cursor.Value(argument, status)) o.process.rulesFile = *v;
  } else if (argument == "--language") {
    if (auto v = cursor.Value(argument, status)) o.process.languageFile = *v;
  } else if (argument == "--result-form") {
    if (auto v = cursor.Value(argument, status)) {
      if (auto c = ToChoice(*v, argument, kResultWords, status)) o.dialog.result = *c;
    }
  } else if (argument == "--symbols") {
    o.dialog.symbols = true;
  } else if (argument == "--filter") {
    if (auto v = cursor.Cp1252Value(argument, status)) o.filterCodes.push_back(*v);
  } else if (argument == "--right-sort") {
    o.dialog.rightSort = true;
  } else if (ReadOutputOption(argument, cursor, o.output, status) ||
             ReadCorpusOption(argument, cursor, o.target, status)) {
  } else {
    return CliStatus::Usage("unknown option " + std::string(argument));
  }
  return status;
}

CliStatus ReadArguments(std::span<char* const> arguments, WordsOptions& o) {
  ArgumentCursor cursor(arguments);
  while (!cursor.AtEnd()) {
    const std::string_view argument = cursor.Take();
    const CliStatus status = argument.starts_with("-") && argument.size() > 1
                                 ? ReadWordsOption(argument, cursor, o)
                                 : ReadDocumentArgument(argument, o.target);
    if (!status.ok()) return status;
  }
  return CliStatus::Success();
}

}  // namespace

CliStatus RunWordsCommand(const char* programPath, std::span<char* const> arguments) {
  WordsOptions o;
  CliStatus status = ReadArguments(arguments, o);
  if (!status.ok()) return status;

  Process process;
  ConsoleSink sink;
  status = SetUpProcess(process, programPath, o.process, sink);
  if (!status.ok()) return status;
  WindowCore window(process, sink);
  status = OpenRunTarget(o.target, window);
  if (!status.ok()) return status;

  status = ActivateFilterCodes(process.rules, o.filterCodes, window.request.filters,
                               o.dialog.filterNames);
  if (!status.ok()) return status;
  o.dialog.corpus = !o.target.corpusFile.empty();
  SetWordListFields(window.request, o.dialog, window.HasDocument(), o.dialog.corpus);

  (void)window.WordList(o.target.corpus);
  return RunEnd(sink, WriteOutput(window, o.output, o.target.corpus));
}

}  // namespace varlo::cli
