// A search given on the command line, run by the first "&Rechercher" once a
// document or the corpus is there to search.
#pragma once

#include "app/startup_options.h"
#include "search/search_request.h"

namespace varlo {

// Takes over the strings waiting in `options` (they wait no more) and, when
// there is a document or a corpus to search, clears the option fields and
// sets them from the command line. Filters and their names, set up at start,
// and `saveGenerations` keep their values; the context is always "Texte".
// True when the search is to run.
[[nodiscard]] bool TakeCommandLineSearch(SearchRequest& request, StartupOptions& options, bool documentOpen,
                                         bool corpusOpen);

}  // namespace varlo
