/*
 * Builds the warning texts from a translated sentence and a path. Only the sentence goes through
 * the language tables; the path is appended as it came.
 */
#include "collections/collection_messages.h"

namespace varlo {
namespace {

std::string NamingTheFile(const LanguageTables& language, std::string_view french, std::string_view path) {
  std::string text = language.TranslateText(french);
  text += '\n';
  text += path;
  return text;
}

}  // namespace

// Code page 1252 bytes; "\xE9" is é.
std::string CannotReadFileText(const LanguageTables& language, std::string_view path) {
  return NamingTheFile(language, "Impossible de lire le fichier :", path);
}

std::string ReplacedCharactersText(const LanguageTables& language, std::string_view path, std::int64_t count) {
  std::string text = language.TranslateText("Caract\xE8res remplac\xE9s par ? :");
  // The count is added after translating, so that one sentence serves every count.
  text += ' ' + std::to_string(count) + '\n';
  text += path;
  return text;
}

std::string CannotWriteFileText(const LanguageTables& language, std::string_view path) {
  // The literal is split because a hex escape takes in all hex digits that follow: the "c" would
  // be read as part of the number.
  return NamingTheFile(language,
                       "Impossible d'\xE9"
                       "crire le fichier :",
                       path);
}

}  // namespace varlo
