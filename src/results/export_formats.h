// The result written for other tools: a table (TSV, or CSV as RFC 4180
// has it), a concordance (KWIC) or JSON, all in UTF-8, one entry per
// occurrence of the targets in the order shown.
//
// - TSV and CSV: a header row, then key, count, document, page, folio (its
//   number and R or V), the start and end of the occurrence as text indices
//   (the end just after its last byte) and the extract of the chosen kind
//   (empty with none). TSV ends its lines with LF and writes a tab or a line
//   break inside a field as a blank; CSV ends its lines with CR LF and quotes
//   a field that holds a comma, a quote or a line break, doubling its quotes.
// - KWIC: the left context, right-aligned in `width` characters, the matched
//   text, padded to the longest one, the right context in `width`
//   characters, then the document, "p" and the page, "f" and the folio. The
//   contexts stop at the ends of the paragraph; tabs, line breaks and other
//   control characters show as blanks. Lines end with LF.
// - JSON: one object holding "targets", each with its key, count, document
//   and "occurrences" (page, folio, start, end, extract).
//
// Keys, texts and extracts are converted from code page 1252; document paths
// are written as the file system spells them. Documents are reopened as for
// the extracts of a result (export_rows.h).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/atomic_file_writer.h"
#include "base/byte_sink.h"
#include "results/export_rows.h"
#include "results/extract_documents.h"
#include "results/extracts.h"
#include "search/targets.h"

namespace varlo {

enum class ExportFormat { Tsv, Csv, Kwic, Json };

struct ExportChoices {
  ExportFormat format = ExportFormat::Tsv;
  ExtractKind extracts = ExtractKind::None;        // TSV, CSV and JSON
  int width = 40;                                  // KWIC: characters each side, at least 0
  std::optional<TargetRange> only = std::nullopt;  // all the targets when unset
};

// `documentPath` is the document open in the window, empty when none.
void WriteExport(const cTargetList& targets, std::string_view documentPath, const ExportChoices& choices,
                 ExtractDocuments& documents, ByteSink& out);

// The same into a file, replaced safely or appended to.
[[nodiscard]] WriteStatus SaveExport(const std::filesystem::path& path, WriteMode mode, const cTargetList& targets,
                                     std::string_view documentPath, const ExportChoices& choices,
                                     ExtractDocuments& documents);

}  // namespace varlo
