// The label that ties a target of a corpus search to its document: the file
// name, " | ", then the folder with its final separator (the platform's own:
// "chronique.rtf | /home/ana/corpus/"). A path without a folder gives
// "name | ". Paths keep their case, so a label gives back the path it was
// made from.
#pragma once

#include <string>
#include <string_view>

namespace varlo {

inline constexpr std::string_view kLabelSeparator = " | ";

[[nodiscard]] std::string DocumentLabel(std::string_view path);

// The path of a label made by DocumentLabel. A text without " | " is taken
// as a bare file name.
[[nodiscard]] std::string LabelToPath(std::string_view label);

// The file name part of a label: the text before the first " | ", or the
// whole label when it holds none.
[[nodiscard]] std::string_view LabelFileName(std::string_view label);

}  // namespace varlo
