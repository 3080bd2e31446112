// Code page 1252 text as it meets Qt, which speaks UTF-16.
//
// Every byte becomes exactly one UTF-16 unit and back, so an index into the
// bytes is the same index into the QString: the text panes rely on this to
// count positions. A character the code page lacks comes back as "?".
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace varlo {

[[nodiscard]] QString ToQString(std::string_view cp1252);
[[nodiscard]] std::string ToCp1252(const QString& text);

}  // namespace varlo
