// The information header of a result file: the search request restated.
//
// Seven lines (documents, context, orthography and separators, filters,
// strings and order, result form and symbols), an empty line, one line per
// search string and a final empty line, every line ending in CR LF. The
// headings and the yes/no words are translated; the names of the context,
// the orthography and the string positions are written as they are, the
// name of the result form translated. Every other text is copied byte for
// byte, so a "%" stays a "%".
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/language_tables.h"
#include "search/search_request.h"

namespace varlo {

// `documentPath` is the window's document (empty when none is open);
// `corpusPaths` are the corpus entries in corpus order. Only file names are
// written: the corpus entries' when the request ran over the corpus, the
// window's document's otherwise.
[[nodiscard]] std::string FormatResultHeader(const SearchRequest& request, std::string_view documentPath,
                                             std::span<const std::string> corpusPaths, const LanguageTables& language);

}  // namespace varlo
