// JSON strings for the machine-readable outputs: the document dump and the
// JSON export.
//
// Strings are given in code page 1252 and written as UTF-8 with the JSON
// escapes, so any byte of a document survives the trip.
#pragma once

#include <string>
#include <string_view>

namespace varlo {

// `text` (code page 1252) as a quoted JSON string.
[[nodiscard]] std::string JsonString(std::string_view text);
// `utf8` (already UTF-8, such as a path) as a quoted JSON string.
[[nodiscard]] std::string JsonUtf8String(std::string_view utf8);

}  // namespace varlo
