// Text as it crosses between the core and Qt, which speaks UTF-16.
//
// Core text is code page 1252: every byte becomes exactly one UTF-16 unit
// and back, so an index into the bytes is the same index into the QString,
// which the text panes rely on to count positions. A character the code
// page lacks comes back as "?". File paths are the file system's own bytes
// and cross through the native encoding instead.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace varlo {

class LanguageTables;

[[nodiscard]] QString ToQString(std::string_view cp1252);
[[nodiscard]] std::string ToCp1252(const QString& text);

[[nodiscard]] QString FromNativePath(const std::string& path);
[[nodiscard]] std::string ToNativePath(const QString& path);

// A French text of the program, written in UTF-8 in the sources, in the
// interface language.
[[nodiscard]] QString Translated(const LanguageTables& language, std::string_view frenchUtf8);

}  // namespace varlo
