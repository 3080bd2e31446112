/*
 * Turns the dialog's choices into request fields, then scans, sorts and reports. The closing steps
 * stand apart from the scan, so that a run over one document and one over several end alike.
 */
#include "search/word_list_run.h"

#include "search/target_order.h"
#include "search/word_list_scan.h"

namespace varlo {

void SetWordListFields(SearchRequest& request, const WordDialogChoices& choices, bool documentOpen, bool corpusOpen) {
  request.resultForm = choices.result;
  // Relies on the order of ResultForm: Modified and any form declared after it drop the symbols
  // even when they were chosen.
  request.showSymbols = choices.symbols && choices.result < ResultForm::Modified;
  // With no corpus open this is false, even if the corpus was chosen.
  request.useCorpus = corpusOpen && (choices.corpus || !documentOpen);
  request.rightSort = choices.rightSort;
  request.filterNames = choices.filterNames;
}

std::string WordListStatusLine(const cTargetList& targets, const LanguageTables& language) {
  return WordListStatusLine(targets.size(), targets.TotalOccurrences(), language);
}

std::string WordListStatusLine(std::size_t targets, int64_t occurrences, const LanguageTables& language) {
  return language.TranslateText("Mots : ") + std::to_string(targets) + language.TranslateText("  Occurrences : ") +
         std::to_string(occurrences);
}

int WordListSortCode(const SearchRequest& request) { return request.rightSort ? SortRightKeyUp : SortKeyUp; }

int FinishWordList(const SearchRequest& request, cTargetList& targets, const LanguageTables& language,
                   MessageSink& sink) {
  const int code = WordListSortCode(request);
  SortTargets(targets, code, false);
  sink.SetStatus(WordListStatusLine(targets, language));
  return code;
}

int RunWordList(const SearchRequest& request, const cRtf& document, const RuleTables& tables,
                const LanguageTables& language, MessageSink& sink, cTargetList& targets) {
  // WordScan adds to the list it is given: targets left from an earlier run would stay and be
  // counted again.
  targets.Clear();
  WordScan(document, request, request.filters, "", tables, targets);
  return FinishWordList(request, targets, language, sink);
}

}  // namespace varlo
