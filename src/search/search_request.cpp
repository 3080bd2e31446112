#include "search/search_request.h"

#include <algorithm>
#include <utility>

namespace varlo {

void ClearOptions(SearchRequest& request) {
  request.SetOrthography(OrthographyIdentical);
  request.ignoreSeparators = false;
  request.context = ContextText;
  request.allStrings = false;
  request.inOrder = false;
  request.resultAsOrthography = false;
  request.resultForm = ResultIdentical;
  request.showSymbols = false;
  request.useCorpus = false;
  request.generationLevel = 0;
  request.saveGenerations = false;
  request.rightSort = false;
}

void SetResultForm(SearchRequest& request, int chosenForm, bool symbols) {
  request.resultForm = static_cast<int16_t>(
      request.resultAsOrthography ? std::min<int>(request.orthography, ResultModified)
                                  : chosenForm);
  request.showSymbols = symbols && request.resultForm < ResultModified;
}

void SearchRequest::SetOrthography(int value) {
  orthography = static_cast<int16_t>(value);
  upperCase = orthography > OrthographyIdentical;
  substitute = orthography > OrthographyUpper;
  generate = orthography == OrthographyGenerated;
  skipSymbols = orthography != OrthographyIdentical;
}

void NumberStrings(cArrowList& strings) {
  for (std::size_t k = 0; k < strings.size(); ++k) strings[k]->order = static_cast<int32_t>(k);
}

void SetFieldsFromDialog(SearchRequest& request, const FindDialogChoices& choices,
                         bool documentOpen, bool corpusOpen) {
  ClearOptions(request);
  request.useCorpus = corpusOpen && (choices.corpus || !documentOpen);
  request.SetOrthography(choices.orthography);
  request.ignoreSeparators = choices.separators;
  request.context = static_cast<int16_t>(choices.context);
  request.allStrings = choices.allEnabled && choices.allChecked;
  request.inOrder = choices.orderEnabled && choices.orderChecked;
  request.resultAsOrthography = choices.asOrthography;
  request.filterNames = choices.filterNames;
  request.generationLevel = choices.generationLevel;
  request.saveGenerations = choices.saveGenerations;
  SetResultForm(request, choices.result, choices.symbols);
  request.rightSort = choices.rightSort;
}

}  // namespace varlo
