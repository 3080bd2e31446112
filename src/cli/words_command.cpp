#include "cli/words_command.h"

#include <array>

#include "cli/console_sink.h"
#include "cli/run_options.h"
#include "search/word_list_run.h"

namespace varlo::cli {
namespace {

constexpr std::array<std::string_view, 3> kResultWords = {"identical", "upper", "modified"};

struct WordsOptions {
  RunOptions run;
  WordDialogChoices dialog;  // the dialog starts with "Modifié" and no symbols
};

CliStatus ReadWordsOption(std::string_view argument, ArgumentCursor& cursor, WordsOptions& o) {
  CliStatus status;
  if (argument == "--result-form") {
    if (auto v = cursor.Value(argument, status)) {
      if (auto c = ToChoice(*v, argument, kResultWords, status)) o.dialog.result = *c;
    }
  } else if (argument == "--symbols") {
    o.dialog.symbols = true;
  } else if (!ReadRunOption(argument, cursor, o.run, status)) {
    return UnknownOption(argument);
  }
  return status;
}

}  // namespace

CliStatus RunWordsCommand(const char* programPath, std::span<char* const> arguments) {
  WordsOptions o;
  CliStatus status = ReadCommandArguments(
      arguments, o.run.target,
      [&o](std::string_view argument, ArgumentCursor& cursor) {
        return ReadWordsOption(argument, cursor, o);
      });
  if (!status.ok()) return status;
  o.dialog.rightSort = o.run.rightSort;

  Process process;
  ConsoleSink sink;
  WindowCore window(process, sink);
  status = PrepareRun(programPath, o.run, process, sink, window, o.dialog.filterNames);
  if (!status.ok()) return status;

  o.dialog.corpus = !o.run.target.corpusFile.empty();
  SetWordListFields(window.request, o.dialog, window.HasDocument(), o.dialog.corpus);

  (void)window.WordList(o.run.target.corpus);
  return RunEnd(sink, WriteOutput(window, o.run.output, o.run.target.corpus));
}

}  // namespace varlo::cli
