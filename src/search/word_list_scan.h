// The scan of a word list: every word of a document recorded as an
// occurrence of the target of its key.
//
// A word runs from a Letter to the last Letter before the next separator
// (word, sentence or paragraph separator of the rules). Symbol bytes between
// two letters lie inside the word and go into its key only when the result
// form keeps them; symbols before the first letter or after the last are no
// part of it. The key is the word in the request's result form, with its
// symbols when `showSymbols` is set. Filters test the word with its symbols
// passed over. A word that the text ends without a separator after is not
// counted, as a search drops the matches of such a word.
//
// What each occurrence holds:
// - `start` is the view position of the first letter and `length` the view
//   positions up to the last letter, both included;
// - there is no context: `contextStart` and `contextIndex` are -1,
//   `contextLength` and `contextSize` 0;
// - the word bounds are the text indices of its first and last letter, the
//   sentence and paragraph bounds those of the first letter of the sentence
//   or paragraph and of the last letter before its end (0 while the text
//   ends first), so that extracts of words, sentences and paragraphs can be
//   taken from a word list as from a search;
// - page, folio and side are those of the marks before the first letter.
// Each target keeps `span` (the byte count of the word that created it) and
// `stringIndex` -1.
//
// The scan runs on the request's `threads`, over stretches of the text cut
// after paragraph separators; what it finds does not depend on their
// number. Time is linear in the text: each word costs one hash look-up
// among the raw words of its stretch, each distinct raw word one key, each
// distinct key of a stretch one look-up among those of the scan and each
// target one cTargetList::FindOrAdd; each target's occurrences are given
// their room at once and each is written once. Memory is that of the
// occurrences and, while the scan runs, a byte or two a word (a key id in
// a variable-length form), a few a sentence and, per stretch, the keys it
// met: their text until they are targets, then 8 bytes each.
#pragma once

#include <string>
#include <string_view>

#include "document/rtf_document.h"
#include "orthography/filters.h"
#include "orthography/rule_tables.h"
#include "search/page_positions.h"
#include "search/search_request.h"
#include "search/targets.h"

namespace varlo {

// Records every word of `text` (up to its first NUL) that passes `filters`
// into `targets` under `label` (empty outside a corpus), its key in the
// `resultForm` of `options` with its `showSymbols`. Targets already in the
// list stay, so a corpus run calls it once per document.
void WordScanText(const std::string& text, const PagePositions& pages, const SearchRequest& options,
                  const cFilterList& filters, std::string_view label, const RuleTables& tables, cTargetList& targets);

// The same over a loaded document, its marks giving page and folio.
void WordScan(const cRtf& document, const SearchRequest& options, const cFilterList& filters, std::string_view label,
              const RuleTables& tables, cTargetList& targets);

}  // namespace varlo
