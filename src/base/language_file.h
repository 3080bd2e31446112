// The lines of a language file (.lng) and the two kinds of line that are
// read from it apart from control lines: the header and the message line.
//
// A language file is 8-bit text read in lines of at most 127 bytes; a longer
// physical line is read as several lines of 127 bytes. A line ends at its
// first CR, LF or NUL. Empty lines and lines beginning with ';' are skipped
// everywhere in the file. The first line not skipped is the header
// "Varlo:<code>:..."; each later line is a message line when it begins with
// a double quote and a control line otherwise.
//
// Every view returned here points into the text it was read from.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace varlo {

// The lines of `contents` that are not skipped, in file order.
[[nodiscard]] std::vector<std::string_view> LanguageFileLines(std::string_view contents);

// The language code of a header line: the text between its leading
// "Varlo:" and the next ':' (possibly empty). Nothing when the line does
// not begin with "Varlo:" or has no ':' after it.
[[nodiscard]] std::optional<std::string_view> LanguageHeaderCode(std::string_view line);

[[nodiscard]] inline bool IsMessageLine(std::string_view line) { return !line.empty() && line[0] == '"'; }

// A message translation: `source` is the French text as the program shows
// it, `translation` what is shown instead. Neither is ever empty.
struct MessageLine {
  std::string_view source;
  std::string_view translation;
};

// Reads "source"="translation" at the start of a message line; bytes after
// the translation's closing quote are ignored. Nothing when the source or
// the translation is empty, or a quote or the '=' is missing or out of
// place (the '=' and the translation's opening quote must follow the
// source's closing quote at once).
[[nodiscard]] std::optional<MessageLine> ReadMessageLine(std::string_view line);

}  // namespace varlo
