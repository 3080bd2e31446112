// The output options that `search` and `words` share: the sort applied
// before writing, the sections of the result file, and where it goes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/window_core.h"
#include "cli/argument_cursor.h"
#include "results/result_writer.h"

namespace varlo::cli {

struct OutputOptions {
  std::optional<int> sortCode;  // a SortCode; none keeps the run's own sort
  bool byDocument = false;
  ResultSections sections;
  std::optional<ExtractKind> extracts;  // none: the kind follows the context
  std::string outPath;                  // empty: standard output
  bool append = false;
  bool utf8 = false;
};

// Reads `argument` (and its value) into `options` when it is an output
// option. Returns false when it is not one; `status` tells a bad value.
[[nodiscard]] bool ReadOutputOption(std::string_view argument, ArgumentCursor& cursor,
                                    OutputOptions& options, CliStatus& status);

// Sorts the window's targets as asked and writes the result file.
[[nodiscard]] CliStatus WriteOutput(WindowCore& window, const OutputOptions& options,
                                    std::span<const std::string> corpus);

}  // namespace varlo::cli
