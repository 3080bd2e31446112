// The matching engine: one pass over a document's plain text that feeds
// every compared byte to every search string at once and records what is
// found as targets.
//
// Words, sentences and paragraphs end at the separators of the rules'
// character classes. Matches are held back until their context closes,
// tested together (all strings, order, exclusion), filtered on the word
// where they begin, and recorded as occurrences of targets, with the page
// and folio where they begin. The engine knows nothing of windows or files:
// it reads a text and fills a target list.
//
// What the scan guarantees:
// - one pass, in time linear in the text whatever the number of strings and
//   occurrences; a byte that can neither begin nor continue any string costs
//   one table look-up;
// - an occurrence that begins inside a failed attempt is found (the string
//   AAB in the word AAAB), with the position rule of its own start, while
//   two matches of one string never overlap;
// - matches still held back when the text ends, without a separator after
//   them, are dropped;
// - ends of sentences and paragraphs are filled only into occurrences of
//   the text being scanned.
// A scan changes nothing but its targets: it reads its plan (ScanPlan),
// the text and the pages, and keeps its state to itself, so that scans of
// one plan may run at once over other texts into other target lists.
#pragma once

#include <string>
#include <string_view>

#include "document/rtf_document.h"
#include "orthography/filters.h"
#include "orthography/rule_tables.h"
#include "search/page_positions.h"
#include "search/scan_plan.h"
#include "search/search_request.h"
#include "search/targets.h"

namespace varlo {

// Scans `text` (up to its first NUL) for the strings of `plan` under its
// request's options (orthography, context, separators, all strings, order,
// result form and symbols) and records what passes its filters into
// `targets` under `label` (empty outside a corpus search), on as many
// threads as the request's `threads` allows (region_scan.h).
void SearchText(const std::string& text, const PagePositions& pages, const ScanPlan& plan, std::string_view label,
                cTargetList& targets);

// The same over a loaded document, its marks giving page and folio.
void SearchDocument(const cRtf& document, const ScanPlan& plan, std::string_view label, cTargetList& targets);

// SearchText and SearchDocument under a plan made for this one scan. The
// strings' `compared` forms must be set (PrepareStrings).
void SearchText(const std::string& text, const PagePositions& pages, const SearchRequest& options,
                const cArrowList& strings, const cFilterList& filters, std::string_view label, const RuleTables& tables,
                cTargetList& targets);
void SearchDocument(const cRtf& document, const SearchRequest& options, const cArrowList& strings,
                    const cFilterList& filters, std::string_view label, const RuleTables& tables, cTargetList& targets);

}  // namespace varlo
