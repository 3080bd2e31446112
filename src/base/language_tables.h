// The interface language: translations of the program's French texts and
// the control entries that give its windows and menus their captions.
//
// Every message, caption, status-line text and result heading passes
// through TranslateText when it is shown or written. With no language
// loaded (at start and after ResetLanguage) every text is its own
// translation, no control has an entry and the language code is "fra".
// A valid language file replaces the whole language; anything else leaves
// the language as it was. Texts are code page 1252 bytes, compared byte
// for byte.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/language_control_entry.h"

namespace varlo {

class MessageSink;

class LanguageTables {
 public:
  // The code of the built-in French interface.
  static constexpr std::string_view kFrenchCode = "fra";

  // Loads the language file at `path`. A file that cannot be opened or
  // read (a folder too) changes nothing and returns true without a word.
  // A file whose first line not skipped is not a header is not a
  // language file: `sink` is shown the path followed by the translation
  // of "\nn'est pas un fichier langue.", and false is returned with the
  // language unchanged.
  [[nodiscard]] bool LoadLanguage(const std::string& path, MessageSink& sink);
  // The same for the whole text of a language file, without the message:
  // false, with the language unchanged, when it is not a language file.
  [[nodiscard]] bool ReadLanguage(std::string_view contents);
  // No language loaded, code "fra".
  void ResetLanguage();

  [[nodiscard]] bool IsLoaded() const { return loaded_; }
  // The loaded language's code; "fra" when none is loaded.
  [[nodiscard]] const std::string& LanguageCode() const { return code_; }

  // The translation of the first message line whose source is `french`,
  // or `french` itself.
  [[nodiscard]] std::string TranslateText(std::string_view french) const;

  // The entry of the first control line that begins with
  // formName + ":" + name + ":" (case-sensitive), if any. A form's own
  // entry is named with the form's name.
  [[nodiscard]] std::optional<ControlEntry> FindControlEntry(std::string_view formName, std::string_view name) const;

  // Gives `french` the translation `translation`, replacing any it had,
  // as tables built without a file need.
  void SetMessage(std::string french, std::string translation);

 private:
  std::string code_{kFrenchCode};
  bool loaded_ = false;
  std::map<std::string, std::string, std::less<>> translations_;
  // Whole lines, in file order.
  std::vector<std::string> controlLines_;
};

}  // namespace varlo
