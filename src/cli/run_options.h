// What `search` and `words` read alike: the rules and language, the
// filters, the sort from the right, the output and what the run goes over;
// and the loop over a command's arguments.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/argument_cursor.h"
#include "app/window_core.h"
#include "cli/cli_process.h"
#include "cli/console_sink.h"
#include "cli/output_options.h"
#include "cli/run_target.h"

namespace varlo::cli {

struct RunOptions {
  ProcessChoices process;
  std::vector<std::string> filterCodes;  // in the order given
  bool rightSort = false;
  OutputOptions output;
  RunTarget target;
};

// Reads `argument` (and its value) into `options` when it is one of the
// shared options. Returns false when it is not; `status` tells a bad value.
[[nodiscard]] bool ReadRunOption(std::string_view argument, ArgumentCursor& cursor,
                                 RunOptions& options, CliStatus& status);

// Hands every option to `option` and takes a bare argument as the document.
using OptionReader = std::function<CliStatus(std::string_view argument, ArgumentCursor& cursor)>;
[[nodiscard]] CliStatus ReadCommandArguments(std::span<char* const> arguments, RunTarget& target,
                                             const OptionReader& option);

// Sets up the process, opens the document or reads the corpus file into
// `window`, and makes the filters named active, with their names in
// `filterNames`. `window` must be made over `process` and `sink`.
[[nodiscard]] CliStatus PrepareRun(const char* programPath, RunOptions& options, Process& process,
                                   ConsoleSink& sink, WindowCore& window, std::string& filterNames);

// "unknown option ..." for an argument no reader took.
[[nodiscard]] CliStatus UnknownOption(std::string_view argument);

}  // namespace varlo::cli
