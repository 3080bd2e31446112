/*
 * Every way of starting a scan narrows down here to one call of SearchTextInRegions, with the
 * regions the plan itself gives. A document is first reduced to its text and the page positions
 * made from its marks, and loose options are first made into a ScanPlan.
 */
#include "search/document_scan.h"

#include "search/region_scan.h"

namespace varlo {

void SearchText(const std::string& text, const PagePositions& pages, const ScanPlan& plan, std::string_view label,
                cTargetList& targets) {
  SearchTextInRegions(text, pages, plan, label, plan.Regions(), targets);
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
  // The temporary plan lives until the whole call has returned, so the scan can read it
  // throughout.
  SearchDocument(document, ScanPlan(options, strings, filters, tables), label, targets);
}

}  // namespace varlo
