/*
 * Moves the waiting search out of the startup options into a request, and rebuilds the request's
 * option fields from what the command line gave.
 */
#include "app/command_line_search.h"

#include <utility>

namespace varlo {

bool TakeCommandLineSearch(SearchRequest& request, StartupOptions& options, bool documentOpen, bool corpusOpen) {
  // The strings move even when there is nothing to search, and a second call finds none and leaves
  // the request an empty list.
  request.strings = options.searchStrings ? std::move(*options.searchStrings) : cArrowList{};
  options.searchStrings.reset();
  if (!documentOpen && !corpusOpen) return false;

  const bool saveGenerations = request.saveGenerations;
  ClearOptions(request);
  request.useCorpus = corpusOpen;
  request.SetOrthography(options.orthography);
  request.ignoreSeparators = options.ignoreSeparators;
  request.allStrings = options.allStrings;
  request.inOrder = options.inOrder;
  request.generationLevel = options.generationLevel;
  request.resultAsOrthography = options.resultAsOrthography;
  SetResultForm(request, options.resultForm, options.showSymbols);
  request.rightSort = options.rightSort;
  request.saveGenerations = saveGenerations;
  return true;
}

}  // namespace varlo
