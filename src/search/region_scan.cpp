/*
 * Scans a text whole or as regions on several threads, with the same scanning function for both.
 * Each call of ScanRegion builds its own recorder and scan, so regions share only what they read.
 */
#include "search/region_scan.h"

#include <algorithm>
#include <vector>

#include "base/parallel_tasks.h"
#include "search/scan_engine.h"
#include "search/target_recorder.h"

namespace varlo {

namespace {

void ScanRegion(std::string_view text, const TextRegion& region, const PagePositions& pages, const ScanPlan& plan,
                std::string_view label, cTargetList& targets) {
  const SearchRequest& request = plan.Request();
  TargetRecorder recorder(targets, plan.Tables(), request.resultForm, request.showSymbols, pages, label);
  scan::DocumentScan scan(plan, recorder);
  scan.Run(text, region);
}

}  // namespace

void SearchTextInRegions(const std::string& text, const PagePositions& pages, const ScanPlan& plan,
                         std::string_view label, const RegionSizes& sizes, cTargetList& targets) {
  // Built from the C string, the view ends at the first zero byte, if there is one.
  const std::string_view whole(text.c_str());
  const SearchRequest& request = plan.Request();
  const int threads = std::max(request.threads, 1);
  std::vector<TextRegion> regions;
  if (threads > 1 && targets.empty() && RegionsScanAlike(request, plan.Tables())) {
    regions = RegionsFor(whole, plan.Tables(), threads, sizes);
  }
  if (regions.size() <= 1) {
    ScanRegion(whole, {0, whole.size(), 0}, pages, plan, label, targets);
    return;
  }
  // Sized before the tasks start, so each task fills its own list in place without locking.
  std::vector<cTargetList> found(regions.size());
  RunTasks(threads, regions.size(),
           [&](std::size_t r) { ScanRegion(whole, regions[r], pages, plan, label, found[r]); });
  // The lists are indexed by region, so their order is that of the text, whichever task ends
  // first.
  targets.Absorb(found, threads);
}

}  // namespace varlo
