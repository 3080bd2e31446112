// The program's arguments as the one command-line text that
// ParseCommandLine reads.
//
// The arguments arrive split and in UTF-8; the text is code page 1252, the
// arguments joined with single spaces. An argument that holds a space, or
// is empty, is put in double quotes so that it stays one token. A double
// quote inside an argument cannot be expressed and is passed as it is.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace varlo {

// Nothing when an argument is not UTF-8 or holds a character the code page
// lacks: the line is then not read at all, rather than read with a token
// missing and every value after it shifted.
[[nodiscard]] std::optional<std::string> JoinArguments(const std::vector<std::string>& arguments);

// The same for main's arguments; the program's own name, argv[0], is skipped.
[[nodiscard]] std::optional<std::string> JoinArguments(int argc, char** argv);

}  // namespace varlo
