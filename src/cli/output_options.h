// The output options that `search` and `words` share: the sort applied
// before writing, the sections of the result file, and where it goes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/window_core.h"
#include "cli/option_table.h"
#include "results/export_formats.h"
#include "results/result_writer.h"
#include "search/target_order.h"

namespace varlo::cli {

struct OutputOptions {
  std::optional<SortCode> sort;  // none keeps the run's own sort
  bool byDocument = false;
  ResultSections sections;
  std::optional<ExtractKind> extracts;  // none: the kind follows the context
  std::optional<std::string> outPath;   // none: standard output
  bool append = false;
  bool utf8 = false;
  std::optional<ExportFormat> format;  // none: the result file
  std::optional<int> width;            // of the concordance's contexts
};

// The rows that fill `options`, in the order of the help.
[[nodiscard]] std::vector<OptionRow> OutputRows(OutputOptions& options);

// The combinations the rows cannot refuse alone.
[[nodiscard]] CliStatus CheckOutputOptions(const OutputOptions& options);

// The extracts asked for, or those the request's context gives.
[[nodiscard]] ExtractKind ExtractsOf(const OutputOptions& options, const SearchRequest& request);

// Sorts the window's targets as asked and writes the result file, or the
// export asked for. A file that cannot be written is told through the
// window's sink.
[[nodiscard]] CliStatus WriteOutput(WindowCore& window, const OutputOptions& options);

}  // namespace varlo::cli
