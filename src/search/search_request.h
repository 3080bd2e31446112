// The search request: the strings of one search and the options that apply
// to all of them, and the two ways its option fields are set, from the Find
// dialog and from the command line.
//
// The derived flags (`upperCase`, `substitute`, `generate`, `skipSymbols`)
// always agree with `orthography` when it is set through SetOrthography.
// `showSymbols` holds the effective value: it is never on with result form
// "Modifié". A new request has every field zero, false or empty.
#pragma once

#include <cstdint>
#include <string>

#include "orthography/filters.h"
#include "search/search_string.h"

namespace varlo {


enum Orthography : int16_t {
  OrthographyIdentical = 0,  // "Identique"
  OrthographyUpper = 1,      // "Majuscule"
  OrthographyModified = 2,   // "Modifiée"
  OrthographyGenerated = 3,  // "Générée"
};

enum SearchContext : int16_t {
  ContextText = 0,       // "Texte"
  ContextWord = 1,       // "Mot"
  ContextSentence = 2,   // "Phrase"
  ContextParagraph = 3,  // "Paragraphe"
};

enum ResultForm : int16_t {
  ResultIdentical = 0,  // "Identique"
  ResultUpper = 1,      // "Majuscule"
  ResultModified = 2,   // "Modifié"
};

struct SearchRequest {
  cArrowList strings;
  int16_t orthography = OrthographyIdentical;
  bool upperCase = false;
  bool substitute = false;
  bool generate = false;
  bool skipSymbols = false;
  bool ignoreSeparators = false;
  int16_t context = ContextText;
  bool allStrings = false;
  bool inOrder = false;
  bool resultAsOrthography = false;
  int16_t resultForm = ResultIdentical;
  bool showSymbols = false;
  bool useCorpus = false;
  int32_t generationLevel = 0;
  bool saveGenerations = false;
  bool rightSort = false;
  cFilterList filters;
  std::string filterNames;
  // The variants of the last search were cut at their bound: a result of
  // the run, said in its status line, not an option.
  bool variantsCut = false;

  // Sets `orthography` and recomputes the derived flags.
  void SetOrthography(int value);
};

// The state of the Find dialog's controls when it closes with "OK".
struct FindDialogChoices {
  int orthography = OrthographyModified;  // pnlOrtho
  bool separators = true;                 // chkSepar
  int context = ContextText;              // pnlContext
  bool allEnabled = false;                // chkAll
  bool allChecked = true;
  bool orderEnabled = false;              // chkOrder
  bool orderChecked = false;
  bool asOrthography = true;              // chkAsOrtho
  std::string filterNames;                // built by "OK"
  int generationLevel = 1;                // udGenoa
  bool saveGenerations = false;           // chkSvGenoa
  int result = ResultUpper;               // pnlResult
  bool symbols = true;                    // chkSymbol
  bool rightSort = false;                 // chkRightSort
  bool corpus = false;                    // chkCorpus
};

// Gives every string its index in the list as its order, as "OK" does.
void NumberStrings(cArrowList& strings);

// Clears the option fields and sets them from the dialog. Strings and
// filters are left to the dialog, which has already changed them.
void SetFieldsFromDialog(SearchRequest& request, const FindDialogChoices& choices,
                         bool documentOpen, bool corpusOpen);

// Every option field back to zero, false or empty; strings, filters and
// their names are not options.
void ClearOptions(SearchRequest& request);

// With "Comme l'orthographe" the keys take the form of the orthography,
// "Générée" reading as "Modifié"; symbols are shown only in the two forms
// that can keep them.
void SetResultForm(SearchRequest& request, int chosenForm, bool symbols);

}  // namespace varlo
