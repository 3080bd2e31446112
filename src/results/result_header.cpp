/*
 * Builds the header text that restates a search request. FormatResultHeader appends piece by piece
 * to a HeaderText, which sends headings and yes/no words through the language tables and copies
 * file names and search strings unchanged, while NameOf turns an enum value into its name. The
 * text comes out in the order of the calls, so moving a call moves its part of the header.
 */
#include "results/result_header.h"

#include <array>

#include "results/file_name.h"

namespace varlo {
namespace {

// Code page 1252 bytes; "\xE9" is é.
constexpr std::array<std::string_view, 4> kContextNames = {"Texte", "Mot", "Phrase", "Paragraphe"};
// The literals are split after \xE9 because a hexadecimal escape takes in every hex digit that
// follows: an "e" right behind it would be read as part of the escape. Before "n" or "r" no split
// is needed.
constexpr std::array<std::string_view, 4> kOrthographyNames = {"Identique", "Majuscule",
                                                               "Modifi\xE9"
                                                               "e",
                                                               "G\xE9n\xE9r\xE9"
                                                               "e"};
// Here "b" is the hex digit that has to be kept apart from the escape.
constexpr std::array<std::string_view, 5> kPositionNames = {"Indiff\xE9rente",
                                                            "D\xE9"
                                                            "but de mot",
                                                            "Fin de mot", "Milieu de mot", "Mot entier"};

// A value outside its table has no name rather than someone else's.
template <std::size_t N, typename Value>
std::string_view NameOf(const std::array<std::string_view, N>& names, Value value) {
  // The enum's value is the index, so a table must keep the order of its enum's values: 1 in
  // kContextNames gives "Mot", and 4 gives an empty name.
  const int index = static_cast<int>(value);
  return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)]
                                                           : std::string_view();
}

class HeaderText {
 public:
  explicit HeaderText(const LanguageTables& language) : language_(language) {}

  HeaderText& Text(std::string_view text) {
    text_ += text;
    return *this;
  }
  HeaderText& Translated(std::string_view french) { return Text(language_.TranslateText(french)); }
  HeaderText& YesNo(bool yes) { return Translated(yes ? "oui" : "non"); }
  HeaderText& EndLine() { return Text("\r\n"); }

  // Moves the text out, so this has to be the last call on the object.
  [[nodiscard]] std::string Take() { return std::move(text_); }

 private:
  const LanguageTables& language_;
  std::string text_;
};

}  // namespace

std::string FormatResultHeader(const SearchRequest& request, std::string_view documentPath,
                               std::span<const std::string> corpusPaths, const LanguageTables& language) {
  HeaderText header(language);
  header.Translated("DOCUMENT: ");
  if (request.useCorpus) {
    for (std::size_t i = 0; i < corpusPaths.size(); ++i) {
      if (i > 0) header.Text(", ");
      header.Text(FileNameOf(corpusPaths[i]));
    }
  } else {
    header.Text(FileNameOf(documentPath));
  }
  header.EndLine();

  header.Translated("CONTEXTE: ").Text(NameOf(kContextNames, request.context)).EndLine();
  header.Translated("ORTHOGRAPHE: ").Text(NameOf(kOrthographyNames, request.orthography)).Text(", ");
  header.Translated("SEPARATEURS: ").Translated(request.ignoreSeparators ? "sans" : "avec").EndLine();
  header.Translated("FILTRE: ");
  if (request.filterNames.empty()) {
    header.Translated("sans");
  } else {
    header.Text(request.filterNames);
  }
  header.EndLine();
  header.Translated("CHAINES: ").Translated(request.allStrings ? "toutes" : "1 ou plus").Text(", ");
  header.Translated("ORDRE: ").YesNo(request.inOrder).EndLine();
  // The result form's name is the only name that is translated.
  header.Translated("RESULTATS :").Translated(NameOf(kOrthographyNames, request.resultForm)).Text(", ");
  header.Translated("SYMBOLES :").YesNo(request.showSymbols).EndLine();
  header.EndLine();

  // With the words left untranslated, a string "roi" with position value 0 and no exclusion gives
  // "roi, POSITION :Indifférente, EXCLURE :non".
  for (const auto& string : request.strings) {
    header.Text(string->text).Text(", ");
    header.Translated("POSITION :").Text(NameOf(kPositionNames, string->position)).Text(", ");
    header.Translated("EXCLURE :").YesNo(string->exclude).EndLine();
  }
  header.EndLine();
  return header.Take();
}

}  // namespace varlo
