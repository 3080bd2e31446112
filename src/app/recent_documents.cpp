/*
 * Keeps the recent list by reading it whole from the settings file, changing it in memory and
 * writing back the keys that differ.
 */
#include "app/recent_documents.h"

#include <algorithm>

namespace varlo {
namespace {

constexpr char kSection[] = "Recent";

std::string Key(std::size_t i) { return "File" + std::to_string(i + 1); }

// Each write rewrites the whole file, so a key that keeps its value is not
// written.
bool Write(IniFile& file, const std::vector<std::string>& list) {
  // Runs over all eight keys, so that places past the end of a shortened list are blanked.
  for (std::size_t i = 0; i < kRecentDocumentCount; ++i) {
    const std::string value = i < list.size() ? list[i] : std::string();
    // The default "\n" is not an empty string, so a missing key differs from an empty value and
    // gets written.
    const bool same = file.ReadString(kSection, Key(i), "\n") == value;
    if (!same && !file.WriteString(kSection, Key(i), value)) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> ReadRecentDocuments(const IniFile& file) {
  std::vector<std::string> list;
  for (std::size_t i = 0; i < kRecentDocumentCount; ++i) {
    std::string path = file.ReadString(kSection, Key(i), "");
    if (!path.empty()) list.push_back(std::move(path));
  }
  return list;
}

bool AddRecentDocument(IniFile& file, std::string_view path) {
  std::vector<std::string> list = ReadRecentDocuments(file);
  // Erased before the insert, so that a path opened again appears once; a new ninth entry pushes
  // the last one out.
  std::erase(list, path);
  list.insert(list.begin(), std::string(path));
  if (list.size() > kRecentDocumentCount) list.resize(kRecentDocumentCount);
  return Write(file, list);
}

bool RemoveRecentDocument(IniFile& file, std::string_view path) {
  std::vector<std::string> list = ReadRecentDocuments(file);
  std::erase(list, path);
  return Write(file, list);
}

}  // namespace varlo
