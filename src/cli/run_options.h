// What `search` and `words` read alike: the rules and language, the
// filters, the sort from the right, the output and what the run goes over.
#pragma once

#include <string>
#include <vector>

#include "app/window_core.h"
#include "cli/cli_process.h"
#include "cli/console_sink.h"
#include "cli/option_rows.h"
#include "cli/output_options.h"
#include "cli/run_target.h"

namespace varlo::cli {

// The forms a target can take, for --result-form.
inline constexpr Word<ResultForm> kResultFormWords[] = {
    {"identical", ResultForm::Identical}, {"upper", ResultForm::Upper}, {"modified", ResultForm::Modified}};

struct RunOptions {
  ProcessChoices process;
  std::vector<std::string> filterCodes;  // code page 1252, in the order given
  bool rightSort = false;
  bool quiet = false;
  int threads = 0;  // 0: the machine's cores
  OutputOptions output;
  RunTarget target;
};

// The shared rows, as one group of the command's table.
[[nodiscard]] OptionGroup RunOptionGroup(RunOptions& options);

// What the run goes over and the output, once every argument is read.
[[nodiscard]] CliStatus CheckRunOptions(const RunOptions& options);

// Sets up the process, opens the document or reads the corpus file into
// `window`, and makes the filters named active, with their names in
// `filterNames`. Unless quiet, a corpus or a very large document draws its
// progress when standard error is a terminal. `window` must be made over
// `process` and `sink`.
[[nodiscard]] CliStatus PrepareRun(const char* programPath, RunOptions& options, Process& process, ConsoleSink& sink,
                                   WindowCore& window, std::string& filterNames);

}  // namespace varlo::cli
