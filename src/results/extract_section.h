// The extracts section of a result file.
//
// Each extract is written as its bytes from the text of its document, a tab,
// and either its reference (the document's file name, a tab, the page and
// folio reference) followed by an empty line, or a line end alone. Every
// line feed and every carriage return inside an extract is written as CR LF:
// a carriage return is a line break within a paragraph, and a text file has
// only one kind of line break.
//
// Extracts without a label come from the document open in the window. An
// extract with a label comes from that label's file: when it is not the
// document at hand, the main document is closed and the file opened in its
// place, so with ordered extracts each document is opened once. When any
// was opened, the main document is closed at the end: the window is left
// with no document open. The extracts of a file that cannot be opened are
// left out (the opening has told the user). An end that was never found
// (the document ended without a separator) runs to the end of the text,
// and bounds beyond the text are cut at its end.
#pragma once

#include <span>
#include <string_view>

#include "base/byte_sink.h"
#include "results/extract_documents.h"
#include "results/extracts.h"

namespace varlo {

// `documentPath` is the path of the document open in the window (empty when
// none); `extracts` are in the order of CollectExtracts.
void WriteExtracts(std::span<const Extract> extracts, bool references, std::string_view documentPath,
                   ExtractDocuments& documents, ByteSink& out);

}  // namespace varlo
