// What the command line asks of the program at start: a document to open,
// the rules, language, thesaurus and corpus files to load, the filters to
// activate and a search to run.
//
// A default-constructed StartupOptions holds what stands when an option is
// absent. The fields from `orthography` on feed the window's search request
// of the same names. Text is code page 1252; the value of -F, -L, -R, -T,
// -C and -S and a bare document path keep their case, while the letters
// after -S and the filter names after -I are upper-cased.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "search/search_request.h"
#include "search/search_string.h"

namespace varlo {

struct StartupOptions {
  std::string startDocument;
  std::string languageFile;
  std::string rulesFile;
  std::string thesaurusFile;
  std::string corpusFile;
  // Exists once a -S string has been given; every string has order 0.
  std::optional<cArrowList> searchStrings;
  Orthography orthography = Orthography::Modified;
  int generationLevel = 1;
  bool ignoreSeparators = false;
  bool allStrings = false;
  bool inOrder = false;
  bool rightSort = false;
  bool resultAsOrthography = true;
  ResultForm resultForm = ResultForm::Upper;
  bool showSymbols = true;
  std::string filterList;  // filter names separated by ":"
  // Off when the command line could not be put in code page 1252 and was
  // left unread, which the desktop program tells once its window is up.
  bool commandLineRead = true;
};

// Reads the command line that follows the program's name into `options`.
// An empty text changes nothing. Tokens are separated by spaces (not tabs)
// and may be quoted; after each token only the next 1024 bytes of the line
// are kept. The last bare token, or unknown option, is the start document.
// An option that needs a value but stands last is ignored, and so are
// digits out of range after -M, -G, -W and -S.
void ParseCommandLine(StartupOptions& options, std::string_view commandLine);

}  // namespace varlo
