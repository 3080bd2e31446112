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
#include "orthography/rule_tables.h"
#include "search/search_string.h"

namespace varlo {

enum class Orthography : int16_t {
  Identical = 0,  // "Identique"
  Upper = 1,      // "Majuscule"
  Modified = 2,   // "Modifiée"
  Generated = 3,  // "Générée"
};

enum class Context : int16_t {
  Text = 0,       // "Texte"
  Word = 1,       // "Mot"
  Sentence = 2,   // "Phrase"
  Paragraph = 3,  // "Paragraphe"
};

enum class ResultForm : int16_t {
  Identical = 0,  // "Identique"
  Upper = 1,      // "Majuscule"
  Modified = 2,   // "Modifié"
};

// Whether a separator of class `separatorClass` ends a context: a word ends
// at any separator, a sentence at a sentence or paragraph separator, a
// paragraph only at a paragraph separator; the whole text at none.
[[nodiscard]] constexpr bool EndsContext(Context context, int separatorClass) {
  switch (context) {
    case Context::Word: return separatorClass >= WordSeparator;
    case Context::Sentence: return separatorClass >= SentenceSeparator;
    case Context::Paragraph: return separatorClass >= ParagraphSeparator;
    case Context::Text: break;
  }
  return false;
}

struct SearchRequest {
  cArrowList strings;
  Orthography orthography = Orthography::Identical;
  bool upperCase = false;
  bool substitute = false;
  bool generate = false;
  bool skipSymbols = false;
  bool ignoreSeparators = false;
  Context context = Context::Text;
  bool allStrings = false;
  bool inOrder = false;
  bool resultAsOrthography = false;
  ResultForm resultForm = ResultForm::Identical;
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
  // How many threads a run may scan with; 0 and 1 both mean one. A setting
  // of the program, not an option of the search: no result depends on it.
  int32_t threads = 0;

  // Sets `orthography` and recomputes the derived flags.
  void SetOrthography(Orthography value);
};

// The state of the Find dialog's controls when it closes with "OK".
struct FindDialogChoices {
  Orthography orthography = Orthography::Modified;  // pnlOrtho
  bool separators = true;                           // chkSepar
  Context context = Context::Text;                  // pnlContext
  bool allEnabled = false;                          // chkAll
  bool allChecked = true;
  bool orderEnabled = false;  // chkOrder
  bool orderChecked = false;
  bool asOrthography = true;              // chkAsOrtho
  std::string filterNames;                // built by "OK"
  int generationLevel = 1;                // udGenoa
  bool saveGenerations = false;           // chkSvGenoa
  ResultForm result = ResultForm::Upper;  // pnlResult
  bool symbols = true;                    // chkSymbol
  bool rightSort = false;                 // chkRightSort
  bool corpus = false;                    // chkCorpus
};

// Gives every string its index in the list as its order, as "OK" does.
void NumberStrings(cArrowList& strings);

// Clears the option fields and sets them from the dialog. Strings and
// filters are left to the dialog, which has already changed them.
void SetFieldsFromDialog(SearchRequest& request, const FindDialogChoices& choices, bool documentOpen, bool corpusOpen);

// Every option field back to zero, false or empty; strings, filters and
// their names are not options.
void ClearOptions(SearchRequest& request);

// With "Comme l'orthographe" the keys take the form of the orthography,
// "Générée" reading as "Modifié"; symbols are shown only in the two forms
// that can keep them.
void SetResultForm(SearchRequest& request, ResultForm chosenForm, bool symbols);

}  // namespace varlo
