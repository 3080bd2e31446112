// The files that stand beside a document: its translations and its
// information file. Plain standard C++: nothing here shows anything.
//
// Names are compared exactly, case included. A folder is searched the way
// the program always searches one: the names that fit a pattern with one
// "*" (any run of characters, the empty run included), in byte order of
// the names, so that the answer never depends on the file system's order.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace varlo {

// A name pattern `prefix` "*" `suffix` in `folder`, or, without the "*",
// exactly the name `prefix` + `suffix`.
struct NamePattern {
  std::filesystem::path folder;
  std::string prefix;
  std::string suffix;
  bool wildcard = false;

  [[nodiscard]] bool Fits(std::string_view name) const;
  // The pattern as a path, "*" included: for messages.
  [[nodiscard]] std::filesystem::path Path() const;
};

// The entries of the pattern's folder (files and folders) whose names fit
// it, in byte order of their names. Nothing when the folder cannot be read.
[[nodiscard]] std::vector<std::filesystem::path> MatchingEntries(const NamePattern& pattern);

// The translations of a document: for "lettre.rtf", the pattern
// "lettre_trad*.rtf" in its folder; for a translation itself, whose name
// holds "_trad", the document it translates: "lettre_trad_en.rtf" gives
// "lettre.rtf".
[[nodiscard]] NamePattern TranslationPattern(const std::filesystem::path& document);

// Whether the first entry that fits the document's translation pattern is
// a file (not a folder).
[[nodiscard]] bool HasTranslation(const std::filesystem::path& document);

// The name of a document's information file in a language: "Acte.rtf" with
// "fra" gives "Acte_fra.rtf", "Acte" gives "Acte_fra"; the language code
// goes before the last dot.
[[nodiscard]] std::string InformationFileName(const std::string& documentName, std::string_view languageCode);

// Where the information file is looked for: beside the document when it is
// there, otherwise in the "infos" folder beside it (whether or not it is
// there).
[[nodiscard]] std::filesystem::path InformationFilePath(const std::filesystem::path& document,
                                                        std::string_view languageCode);

}  // namespace varlo
