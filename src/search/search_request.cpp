/*
 * Fills the option fields of a search request, either with their cleared values or from the
 * choices of the Find dialog. SetFieldsFromDialog clears first and then assigns, ending in
 * SetResultForm, which works from the orthography already stored in the request.
 */
#include "search/search_request.h"

#include <utility>

namespace varlo {

// `variantsCut` and `threads` keep their values as well.
void ClearOptions(SearchRequest& request) {
  request.SetOrthography(Orthography::Identical);
  request.ignoreSeparators = false;
  request.context = Context::Text;
  request.allStrings = false;
  request.inOrder = false;
  request.resultAsOrthography = false;
  request.resultForm = ResultForm::Identical;
  request.showSymbols = false;
  request.useCorpus = false;
  request.generationLevel = 0;
  request.saveGenerations = false;
  request.rightSort = false;
}

namespace {

// The result form that shows the keys as the orthography compares them,
// "Générée" reading as "Modifié".
ResultForm FormOfOrthography(Orthography orthography) {
  switch (orthography) {
    case Orthography::Identical: return ResultForm::Identical;
    case Orthography::Upper: return ResultForm::Upper;
    case Orthography::Modified:
    case Orthography::Generated: break;
  }
  return ResultForm::Modified;
}

}  // namespace

void SetResultForm(SearchRequest& request, ResultForm chosenForm, bool symbols) {
  request.resultForm = request.resultAsOrthography ? FormOfOrthography(request.orthography) : chosenForm;
  // The test is on the form just stored, not on `chosenForm`: with the orthography Generated and
  // `resultAsOrthography` on, a chosen Upper is stored as Modified, and the symbols go off.
  request.showSymbols = symbols && request.resultForm < ResultForm::Modified;
}

void SearchRequest::SetOrthography(Orthography value) {
  orthography = value;
  // The comparisons rely on the ascending values of the enumeration: Modified (2) turns on
  // `upperCase` and `substitute` but not `generate`.
  upperCase = orthography > Orthography::Identical;
  substitute = orthography > Orthography::Upper;
  generate = orthography == Orthography::Generated;
  skipSymbols = orthography != Orthography::Identical;
}

void NumberStrings(cArrowList& strings) {
  for (std::size_t k = 0; k < strings.size(); ++k) strings[k]->order = static_cast<int32_t>(k);
}

void SetFieldsFromDialog(SearchRequest& request, const FindDialogChoices& choices, bool documentOpen, bool corpusOpen) {
  ClearOptions(request);
  // With no document open, an open corpus is used even when its box is unchecked.
  request.useCorpus = corpusOpen && (choices.corpus || !documentOpen);
  request.SetOrthography(choices.orthography);
  request.ignoreSeparators = choices.separators;
  request.context = choices.context;
  // A disabled control counts as off, whatever its check mark says.
  request.allStrings = choices.allEnabled && choices.allChecked;
  request.inOrder = choices.orderEnabled && choices.orderChecked;
  request.resultAsOrthography = choices.asOrthography;
  request.filterNames = choices.filterNames;
  request.generationLevel = choices.generationLevel;
  request.saveGenerations = choices.saveGenerations;
  // This must follow the orthography and `resultAsOrthography`, since both decide the form.
  SetResultForm(request, choices.result, choices.symbols);
  request.rightSort = choices.rightSort;
}

}  // namespace varlo
