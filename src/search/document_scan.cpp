#include "search/document_scan.h"

#include "search/scan_engine.h"
#include "search/target_recorder.h"

namespace varlo {

void SearchText(const std::string& text, const PagePositions& pages, const SearchRequest& options, cArrowList& strings,
                const cFilterList& filters, std::string_view label, const RuleTables& tables, cTargetList& targets) {
  TargetRecorder recorder(targets, tables, options.resultForm, options.showSymbols, pages, label);
  scan::DocumentScan scan(options, strings, filters, tables, recorder);
  scan.Run(std::string_view(text.c_str()));
}

void SearchDocument(const cRtf& document, const SearchRequest& options, cArrowList& strings, const cFilterList& filters,
                    std::string_view label, const RuleTables& tables, cTargetList& targets) {
  const PagePositions pages(document.marks);
  SearchText(document.text, pages, options, strings, filters, label, tables, targets);
}

}  // namespace varlo
