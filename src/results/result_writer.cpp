/*
 * Writes the chosen sections to the sink, handing each to its own formatter. The extracts come
 * last, and quoting them may close the main document.
 */
#include "results/result_writer.h"

#include "results/extract_section.h"
#include "results/result_header.h"
#include "results/target_list_section.h"

namespace varlo {

void WriteResult(const ResultSource& source, const ResultSections& sections, ExtractDocuments& documents,
                 ByteSink& out) {
  if (sections.header) {
    out.Write(FormatResultHeader(source.request, source.documentPath, source.corpusPaths, source.language));
  }
  if (sections.list) {
    if (source.runs != nullptr) {
      WriteTargetRuns(*source.runs, out);
    } else {
      WriteTargetList(source.targets, sections.listReferences, source.request.threads, out);
    }
  }
  if (sections.extracts != ExtractKind::None) {
    // The collected extracts are a temporary that lives until WriteExtracts returns, long enough
    // for the span over them.
    WriteExtracts(CollectExtracts(source.targets, sections.extracts), sections.extractReferences, source.documentPath,
                  documents, out);
  }
}

}  // namespace varlo
