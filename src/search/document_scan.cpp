#include "search/document_scan.h"

#include "search/scan_engine.h"
#include "search/target_recorder.h"

namespace varlo {

void SearchText(const std::string& text, const PagePositions& pages, const ScanPlan& plan, std::string_view label,
                cTargetList& targets) {
  const SearchRequest& request = plan.Request();
  TargetRecorder recorder(targets, plan.Tables(), request.resultForm, request.showSymbols, pages, label);
  scan::DocumentScan scan(plan, recorder);
  scan.Run(std::string_view(text.c_str()));
}

void SearchDocument(const cRtf& document, const ScanPlan& plan, std::string_view label, cTargetList& targets) {
  const PagePositions pages(document.marks);
  SearchText(document.text, pages, plan, label, targets);
}

void SearchText(const std::string& text, const PagePositions& pages, const SearchRequest& options,
                const cArrowList& strings, const cFilterList& filters, std::string_view label, const RuleTables& tables,
                cTargetList& targets) {
  SearchText(text, pages, ScanPlan(options, strings, filters, tables), label, targets);
}

void SearchDocument(const cRtf& document, const SearchRequest& options, const cArrowList& strings,
                    const cFilterList& filters, std::string_view label, const RuleTables& tables,
                    cTargetList& targets) {
  SearchDocument(document, ScanPlan(options, strings, filters, tables), label, targets);
}

}  // namespace varlo
