// A search run from start to end: the strings put into their compared
// forms, the variants added and reviewed, the targets emptied, the document
// (or each corpus document, by the corpus run) scanned, and the run closed
// with its status line and the first sort.
//
// A run over a corpus calls BeginSearch, then SearchDocument once per
// document with that document's label, then FinishSearch; RunSearch does
// the same over one open document. Generated strings live from BeginSearch
// to FinishSearch, or to a review that cancels the run; the user's strings
// keep their `compared` form after the run, for the status line and the
// result file.
#pragma once

#include <functional>
#include <string>

#include "base/language_tables.h"
#include "base/message_sink.h"
#include "document/rtf_document.h"
#include "orthography/rule_tables.h"
#include "search/search_request.h"
#include "search/targets.h"

namespace varlo {

// Adds the generated variants to the request's strings (those with a
// `source`) and, in an interactive run, lets the user review them. Returns
// false when the review cancels the search.
using VariantStep = std::function<bool(SearchRequest& request)>;

// Every string's `compared` form from its `text`, under the request's
// orthography: as written, upper case, or modified.
void PrepareStrings(SearchRequest& request, const RuleTables& tables);

// Removes and frees every string that has a `source`.
void RemoveGeneratedStrings(cArrowList& strings);

// Prepares the strings and, under "Générée", runs `variants` (an empty step
// adds none). When the step cancels, the generated strings are removed and
// false is returned.
[[nodiscard]] bool PrepareSearch(SearchRequest& request, const RuleTables& tables, const VariantStep& variants);

// PrepareSearch, then the targets emptied, ready for the scans; a cancelled
// step leaves them untouched.
[[nodiscard]] bool BeginSearch(SearchRequest& request, const RuleTables& tables, const VariantStep& variants,
                               cTargetList& targets);

// The status line of a finished search: the strings, the context and its
// tests, the numbers of targets and of occurrences, in the interface
// language.
[[nodiscard]] std::string SearchStatusLine(const SearchRequest& request, const cTargetList& targets,
                                           const LanguageTables& language);

// Removes the generated strings, shows the status line, and sorts the
// targets by key, or by key from the right under "Tri à droite". Returns
// the sort code applied (SortKeyUp or SortRightKeyUp).
int FinishSearch(SearchRequest& request, cTargetList& targets, const LanguageTables& language, MessageSink& sink);

struct SearchOutcome {
  bool cancelled = false;
  int sortCode = 0;  // when not cancelled
};

// The whole run over the open `document`, whatever `useCorpus` says (the
// corpus run is the caller's).
[[nodiscard]] SearchOutcome RunSearch(SearchRequest& request, const cRtf& document, const RuleTables& tables,
                                      const VariantStep& variants, const LanguageTables& language, MessageSink& sink,
                                      cTargetList& targets);

}  // namespace varlo
