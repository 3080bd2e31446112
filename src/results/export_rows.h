// The occurrences of a result as the export formats see them: one row per
// occurrence, in the order of the targets and of their occurrences, each
// with its document, place and the text around it.
//
// Rows are quoted from the documents as the extracts are (extract_documents.h):
// a labelled target's document is opened in place of the main one, each
// document once, and the main document is closed at the end when any other
// was opened. The rows of a document that cannot be opened are left out (the
// opening has told the user). Texts are code page 1252, as in the documents;
// positions are text indices. A document changed since the search may no
// longer hold an occurrence: its row then holds what is left of it in the
// text, down to nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/mark.h"
#include "results/extract_documents.h"
#include "results/extracts.h"
#include "search/targets.h"

namespace varlo {

struct OccurrenceRow {
  const cTarget* target = nullptr;
  std::string document;  // the path, as the file system spells it
  MarkPosition place;    // page, folio and side, as the search recorded them
  int32_t start = 0;     // the first byte of the occurrence
  int32_t end = 0;       // just after its last byte
  std::string extract;   // empty for ExtractKind::None
  std::string left;      // up to `width` bytes before, within the paragraph
  std::string match;
  std::string right;  // up to `width` bytes after, within the paragraph
};

// Targets by their place in the order shown, `first` and `last` included.
struct TargetRange {
  std::size_t first = 0;
  std::size_t last = 0;
};

struct OccurrenceRowChoices {
  ExtractKind extracts = ExtractKind::None;
  int width = 40;                                  // at least 0
  std::optional<TargetRange> only = std::nullopt;  // all the targets when unset
};

// `documentPath` is the document open in the window, for the targets
// without a label. The rows point to their targets. A range that runs past
// the last target stops there.
[[nodiscard]] std::vector<OccurrenceRow> CollectOccurrenceRows(const cTargetList& targets,
                                                               std::string_view documentPath,
                                                               const OccurrenceRowChoices& choices,
                                                               ExtractDocuments& documents);

}  // namespace varlo
