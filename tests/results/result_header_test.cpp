/*
 * Builds search requests, formats them with FormatResultHeader and compares the whole header byte
 * for byte. A header states the documents, the context, the spelling, the filter and the options,
 * then, after an empty line, one line per searched string and a closing empty line. The texts are
 * French unless SetMessage has given the LanguageTables a translation. Percent signs are placed in
 * names, filter and strings because they must come out as they went in, never read as format
 * directives.
 */
#include "results/result_header.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace varlo {
namespace {

// Appends one string to the request, which owns it from then on. The position is a plain number
// here, so a test can also pass one that has no name.
void AddString(SearchRequest& request, const std::string& text, int16_t position, bool exclude) {
  auto string = std::make_unique<cArrow>();
  string->SetValue(text);
  string->position = position;
  string->exclude = exclude;
  request.strings.push_back(std::move(string));
}

// The blank stands after the colon in some headings, as in "CONTEXTE: ", and before it in others,
// as in "RESULTATS :".
TEST(ResultHeader, RestatesTheRequestWithTheBlanksWhereTheHeadingsHaveThem) {
  SearchRequest request;
  AddString(request, "ch%at", WordStart, false);
  AddString(request, "%s%d", WholeWord, true);
  request.context = Context::Sentence;
  request.SetOrthography(Orthography::Modified);
  // Set, this prints "sans" for the separators; left unset, as in the tests below, it prints
  // "avec".
  request.ignoreSeparators = true;
  request.filterNames = "Fin -ER, D%ebut";
  request.allStrings = true;
  request.resultForm = ResultForm::Upper;
  request.showSymbols = true;
  const LanguageTables french;
  // Of the path, only the file name is printed. The expected literals are split after \xE9 because
  // a hex escape takes in every hex digit behind it, and the next letters, e and b, are such
  // digits.
  EXPECT_EQ(FormatResultHeader(request, "/home/ana/textes/chronique%1.rtf", {}, french),
            "DOCUMENT: chronique%1.rtf\r\n"
            "CONTEXTE: Phrase\r\n"
            "ORTHOGRAPHE: Modifi\xE9"
            "e, SEPARATEURS: sans\r\n"
            "FILTRE: Fin -ER, D%ebut\r\n"
            "CHAINES: toutes, ORDRE: non\r\n"
            "RESULTATS :Majuscule, SYMBOLES :oui\r\n"
            "\r\n"
            "ch%at, POSITION :D\xE9"
            "but de mot, EXCLURE :non\r\n"
            "%s%d, POSITION :Mot entier, EXCLURE :oui\r\n"
            "\r\n");
}

TEST(ResultHeader, TranslatesHeadingsWordsAndTheResultFormButNotTheOtherNames) {
  LanguageTables english;
  // Paragraphe and Milieu de mot are given translations although the header must keep them in
  // French. Without these entries the test could not tell a name left alone on purpose from one
  // that merely has no translation.
  for (const auto& [french, translation] :
       std::vector<std::pair<std::string, std::string>>{{"DOCUMENT: ", "FILE: "},
                                                        {"CONTEXTE: ", "CONTEXT: "},
                                                        {"ORTHOGRAPHE: ", "SPELLING: "},
                                                        {"SEPARATEURS: ", "SEPARATORS: "},
                                                        {"sans", "without"},
                                                        {"avec", "with"},
                                                        {"FILTRE: ", "FILTER: "},
                                                        {"CHAINES: ", "STRINGS: "},
                                                        {"toutes", "all"},
                                                        {"1 ou plus", "1 or more"},
                                                        {"ORDRE: ", "ORDER: "},
                                                        {"oui", "yes"},
                                                        {"non", "no"},
                                                        {"RESULTATS :", "RESULTS :"},
                                                        {"SYMBOLES :", "SYMBOLS :"},
                                                        {"POSITION :", "PLACE :"},
                                                        {"EXCLURE :", "EXCLUDE :"},
                                                        {"Majuscule", "Upper case"},
                                                        {"Paragraphe", "Paragraph"},
                                                        {"Milieu de mot", "Mid-word"}}) {
    english.SetMessage(french, translation);
  }
  SearchRequest request;
  // The searched string is itself a word of the table: it must stay "oui" while the order option
  // turns into "yes".
  AddString(request, "oui", WordMiddle, false);
  request.context = Context::Paragraph;
  // Majuscule names both the spelling and the result form, and only the second is translated:
  // "SPELLING: Majuscule" but "RESULTS :Upper case".
  request.SetOrthography(Orthography::Upper);
  request.inOrder = true;
  request.resultForm = ResultForm::Upper;
  EXPECT_EQ(FormatResultHeader(request, "notes.txt", {}, english),
            "FILE: notes.txt\r\n"
            "CONTEXT: Paragraphe\r\n"
            "SPELLING: Majuscule, SEPARATORS: with\r\n"
            "FILTER: without\r\n"
            "STRINGS: 1 or more, ORDER: yes\r\n"
            "RESULTS :Upper case, SYMBOLS :no\r\n"
            "\r\n"
            "oui, PLACE :Milieu de mot, EXCLUDE :no\r\n"
            "\r\n");
}

TEST(ResultHeader, NamesTheCorpusEntriesOfACorpusResult) {
  SearchRequest request;
  request.useCorpus = true;
  const std::vector<std::string> corpus = {"/corpus/a.rtf", "/corpus/sub/b%.txt", "c.rtf"};
  const LanguageTables french;
  // The corpus entries take the place of the open document's path, each cut down to its file name.
  // The request has no strings, so the two empty lines follow each other directly.
  EXPECT_EQ(FormatResultHeader(request, "/elsewhere/open.rtf", corpus, french),
            "DOCUMENT: a.rtf, b%.txt, c.rtf\r\n"
            "CONTEXTE: Texte\r\n"
            "ORTHOGRAPHE: Identique, SEPARATEURS: avec\r\n"
            "FILTRE: sans\r\n"
            "CHAINES: 1 ou plus, ORDRE: non\r\n"
            "RESULTATS :Identique, SYMBOLES :non\r\n"
            "\r\n"
            "\r\n");
}

TEST(ResultHeader, NamesNoDocumentWhenNoneIsOpenAndNoValueOutsideItsTable) {
  SearchRequest request;
  // The position 9, like the context 7, the spelling -1 and the result form 4 below, lies outside
  // its table of names. Each must print as an empty name, with its heading and punctuation kept.
  AddString(request, "x", 9, false);
  request.context = static_cast<Context>(7);
  request.orthography = static_cast<Orthography>(-1);
  request.resultForm = static_cast<ResultForm>(4);
  const LanguageTables french;
  EXPECT_EQ(FormatResultHeader(request, "", {}, french),
            "DOCUMENT: \r\n"
            "CONTEXTE: \r\n"
            "ORTHOGRAPHE: , SEPARATEURS: avec\r\n"
            "FILTRE: sans\r\n"
            "CHAINES: 1 ou plus, ORDRE: non\r\n"
            "RESULTATS :, SYMBOLES :non\r\n"
            "\r\n"
            "x, POSITION :, EXCLURE :non\r\n"
            "\r\n");
}

}  // namespace
}  // namespace varlo
