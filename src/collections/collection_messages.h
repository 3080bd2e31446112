// The warnings about a thesaurus or corpus file, each naming the file on
// the line after its translated text.
#pragma once

#include <string>
#include <string_view>

#include "base/language_tables.h"

namespace varlo {

[[nodiscard]] std::string CannotReadFileText(const LanguageTables& language, std::string_view path);
[[nodiscard]] std::string CannotWriteFileText(const LanguageTables& language, std::string_view path);

}  // namespace varlo
