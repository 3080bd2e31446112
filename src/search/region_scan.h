// A search of one text on several threads: the text cut into regions at
// paragraph separators (region_split.h), each region scanned from the
// initial state into a target list of its own, and the lists merged in text
// order, each target keeping the fields its first region gave it and taking
// the occurrences of later regions after its own. Every target and every
// occurrence is what one scan of the whole text gives.
//
// The text stays whole, on the calling thread, when the request may use one
// thread (as a corpus run's documents, which share the threads, do); when
// its regions would not scan alike (RegionsScanAlike); and when
// `targets` already holds targets: an earlier scan's occurrences are
// compared with the new ones of the same label, which a region's own list
// cannot see.
#pragma once

#include <string>
#include <string_view>

#include "search/page_positions.h"
#include "search/region_split.h"
#include "search/scan_plan.h"
#include "search/targets.h"

namespace varlo {

// SearchText (document_scan.h), with the text cut as `sizes` says.
void SearchTextInRegions(const std::string& text, const PagePositions& pages, const ScanPlan& plan,
                         std::string_view label, const RegionSizes& sizes, cTargetList& targets);

}  // namespace varlo
