// A minimal JSON writer for varlo-cli's machine-readable output.
//
// Strings are given in code page 1252 and written as UTF-8 with the JSON
// escapes, so any byte of a document survives the trip.
#pragma once

#include <string>
#include <string_view>

namespace varlo::cli {

// `text` (code page 1252) as a quoted JSON string.
[[nodiscard]] std::string JsonString(std::string_view text);

}  // namespace varlo::cli
