// The warnings about a file (a thesaurus, a corpus, a document), each naming
// the file on the line after its translated text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/language_tables.h"

namespace varlo {

[[nodiscard]] std::string CannotReadFileText(const LanguageTables& language, std::string_view path);
[[nodiscard]] std::string CannotWriteFileText(const LanguageTables& language, std::string_view path);
// A document read from UTF-8 in which `count` characters the code page lacks
// became "?".
[[nodiscard]] std::string ReplacedCharactersText(const LanguageTables& language, std::string_view path,
                                                 std::int64_t count);

}  // namespace varlo
