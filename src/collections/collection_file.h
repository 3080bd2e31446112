// The thesaurus and corpus file: one entry a line, code page 1252 bytes,
// no header. The variant lists saved from the Genor dialog share it, so that
// they open as a thesaurus.
//
// Reading keeps every line as an entry, unchanged and untrimmed, the empty
// ones included. A line ends at CR, at LF or at CR LF (one break); a last
// line without a break is an entry, and a break at the very end adds no
// empty entry. A zero byte ends the text.
//
// Writing puts CR LF after every entry, the last one included, so that an
// empty list gives an empty file. A file that is replaced is written beside
// the old one first and renamed over it: a failed write leaves the old file
// as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varlo {

[[nodiscard]] std::vector<std::string> ParseCollectionText(std::string_view bytes);
[[nodiscard]] std::string CollectionFileText(const std::vector<std::string>& entries);

// Nothing when the file cannot be read (missing, a folder, not readable).
[[nodiscard]] std::optional<std::vector<std::string>> ReadCollectionFile(const std::string& path);
// False when the file could not be written; the old file, if any, is then
// untouched.
[[nodiscard]] bool WriteCollectionFile(const std::string& path, const std::vector<std::string>& entries);

}  // namespace varlo
