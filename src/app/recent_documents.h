// The documents opened last, as the settings file keeps them for every main
// window and from one run of the program to the next.
//
// Section "Recent" holds keys "File1" to "File8", the most recent first;
// a key past the end of the list is empty. Paths are compared exactly, as
// the file system spells them. Writers say whether the file could be
// written, stopping at the first key that fails.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/ini_file.h"

namespace varlo {

inline constexpr std::size_t kRecentDocumentCount = 8;

// The list in order, empty keys left out.
[[nodiscard]] std::vector<std::string> ReadRecentDocuments(const IniFile& file);

// `path` first, its earlier place given up, and the list cut to eight.
[[nodiscard]] bool AddRecentDocument(IniFile& file, std::string_view path);
[[nodiscard]] bool RemoveRecentDocument(IniFile& file, std::string_view path);

}  // namespace varlo
