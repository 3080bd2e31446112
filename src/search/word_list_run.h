// A word list run from start to end, once its dialog has closed with "OK":
// the request's word-list fields set from the dialog, the targets emptied,
// the document (or each corpus document, by the corpus run) scanned, and the
// run closed with its sort and its status line.
//
// A word list writes only the request's `resultForm`, `showSymbols`,
// `useCorpus`, `rightSort` and `filterNames` (its `filters` are set by the
// dialog's "OK"); the other fields keep the values of the last search, for
// the result file. A run over a corpus empties the targets, calls WordScan
// once per document with that document's label, then FinishWordList;
// RunWordList does the same over one open document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/language_tables.h"
#include "base/message_sink.h"
#include "document/rtf_document.h"
#include "orthography/rule_tables.h"
#include "search/search_request.h"
#include "search/targets.h"

namespace varlo {

// The state of the word-list dialog's controls when it closes with "OK".
struct WordDialogChoices {
  ResultForm result = ResultForm::Modified;  // pnlResult
  bool symbols = false;                      // chkResSep
  bool corpus = false;                       // chkCorpus
  bool rightSort = false;                    // chkRightSort
  std::string filterNames;                   // built by "OK"
};

// Sets the request's word-list fields from the dialog. Symbols are shown
// only in the two result forms that can keep them; the corpus is used when
// one is loaded and it was chosen or no document is open.
void SetWordListFields(SearchRequest& request, const WordDialogChoices& choices, bool documentOpen, bool corpusOpen);

// "Mots : ", the number of targets, "  Occurrences : " and the number of
// occurrences of all targets, in the interface language.
[[nodiscard]] std::string WordListStatusLine(const cTargetList& targets, const LanguageTables& language);
// The same from the two numbers, for a run that counted them.
[[nodiscard]] std::string WordListStatusLine(std::size_t targets, int64_t occurrences, const LanguageTables& language);

// The sort code of the word list's own order: SortRightKeyUp under "Tri à
// droite", SortKeyUp otherwise.
[[nodiscard]] int WordListSortCode(const SearchRequest& request);

// Sorts the targets by key, or by key from the right under "Tri à droite",
// without grouping by document, and shows the status line. Returns the sort
// code applied (SortKeyUp or SortRightKeyUp).
int FinishWordList(const SearchRequest& request, cTargetList& targets, const LanguageTables& language,
                   MessageSink& sink);

// The whole run over the open `document` with the request's filters,
// whatever `useCorpus` says (the corpus run is the caller's). Returns the
// sort code applied.
int RunWordList(const SearchRequest& request, const cRtf& document, const RuleTables& tables,
                const LanguageTables& language, MessageSink& sink, cTargetList& targets);

}  // namespace varlo
