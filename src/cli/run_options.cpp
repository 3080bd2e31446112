#include "cli/run_options.h"

#include "cli/filter_codes.h"

namespace varlo::cli {

bool ReadRunOption(std::string_view argument, ArgumentCursor& cursor, RunOptions& options,
                   CliStatus& status) {
  if (argument == "--rules") {
    if (auto v = cursor.Value(argument, status)) options.process.rulesFile = *v;
  } else if (argument == "--language") {
    if (auto v = cursor.Value(argument, status)) options.process.languageFile = *v;
  } else if (argument == "--filter") {
    if (auto v = cursor.Cp1252Value(argument, status)) options.filterCodes.push_back(*v);
  } else if (argument == "--right-sort") {
    options.rightSort = true;
  } else {
    return ReadOutputOption(argument, cursor, options.output, status) ||
           ReadCorpusOption(argument, cursor, options.target, status);
  }
  return true;
}

CliStatus ReadCommandArguments(std::span<char* const> arguments, RunTarget& target,
                               const OptionReader& option) {
  ArgumentCursor cursor(arguments);
  while (!cursor.AtEnd()) {
    const std::string_view argument = cursor.Take();
    const CliStatus status = argument.starts_with("-") && argument.size() > 1
                                 ? option(argument, cursor)
                                 : ReadDocumentArgument(argument, target);
    if (!status.ok()) return status;
  }
  return CliStatus::Success();
}

CliStatus PrepareRun(const char* programPath, RunOptions& options, Process& process,
                     ConsoleSink& sink, WindowCore& window, std::string& filterNames) {
  CliStatus status = SetUpProcess(process, programPath, options.process, sink);
  if (!status.ok()) return status;
  status = OpenRunTarget(options.target, window);
  if (!status.ok()) return status;
  return ActivateFilterCodes(process.rules, options.filterCodes, window.request.filters, filterNames);
}

CliStatus UnknownOption(std::string_view argument) {
  return CliStatus::Usage("unknown option " + std::string(argument));
}

}  // namespace varlo::cli
