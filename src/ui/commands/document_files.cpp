/*
 * Finds the files that go with a document from its name alone. A translation is found by building
 * a name pattern from the document's path, listing the folder and keeping the names that fit; an
 * information file is found by putting the language code into the name and trying two places.
 */
#include "ui/commands/document_files.h"

#include <algorithm>
#include <system_error>

namespace varlo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTranslationMark = "_trad";

}  // namespace

bool NamePattern::Fits(std::string_view name) const {
  if (!wildcard) return name == prefix + suffix;
  // The length test keeps prefix and suffix from sharing characters: with prefix "ab" and suffix
  // "ba", the name "aba" passes the other two tests but is too short.
  return name.size() >= prefix.size() + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix);
}

fs::path NamePattern::Path() const { return folder / (prefix + (wildcard ? "*" : "") + suffix); }

std::vector<fs::path> MatchingEntries(const NamePattern& pattern) {
  std::vector<std::string> names;
  std::error_code error;
  // A bare file name has an empty parent path, which cannot be listed, so the current folder is
  // read instead; the entries returned are still built on the empty folder and stay bare names.
  const fs::path folder = pattern.folder.empty() ? fs::path(".") : pattern.folder;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (pattern.Fits(name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  std::vector<fs::path> entries;
  for (const std::string& name : names) entries.push_back(pattern.folder / name);
  return entries;
}

NamePattern TranslationPattern(const fs::path& document) {
  NamePattern pattern;
  pattern.folder = document.parent_path();
  const std::string stem = document.stem().string();
  pattern.suffix = document.extension().string();
  // The first mark counts: in "lettre_trad_en" it stands at 6, so the prefix is "lettre" and the
  // name must match exactly.
  const std::size_t mark = stem.find(kTranslationMark);
  if (mark != std::string::npos) {
    pattern.prefix = stem.substr(0, mark);
  } else {
    pattern.prefix = stem + std::string(kTranslationMark);
    pattern.wildcard = true;
  }
  return pattern;
}

bool HasTranslation(const fs::path& document) {
  const std::vector<fs::path> entries = MatchingEntries(TranslationPattern(document));
  std::error_code error;
  return !entries.empty() && fs::is_regular_file(entries.front(), error);
}

std::string InformationFileName(const std::string& documentName, std::string_view languageCode) {
  const std::size_t dot = documentName.rfind('.');
  const std::string code = "_" + std::string(languageCode);
  if (dot == std::string::npos) return documentName + code;
  return documentName.substr(0, dot) + code + documentName.substr(dot);
}

fs::path InformationFilePath(const fs::path& document, std::string_view languageCode) {
  const std::string name = InformationFileName(document.filename().string(), languageCode);
  const fs::path beside = document.parent_path() / name;
  std::error_code error;
  if (fs::exists(beside, error)) return beside;
  return document.parent_path() / "infos" / name;
}

}  // namespace varlo
