/*
 * Builds one code page 1252 line from separate UTF-8 arguments, with quotes where a split at
 * spaces would lose or break a token.
 */
#include "app/command_line_text.h"

#include "base/code_page_1252.h"

namespace varlo {

std::optional<std::string> JoinArguments(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) {
    const std::optional<std::string> converted = cp1252::FromUtf8(argument);
    if (!converted) return std::nullopt;
    // An empty argument adds two quotes, so the line is empty only before the first argument.
    if (!line.empty()) line += ' ';
    if (converted->empty() || converted->find(' ') != std::string::npos) {
      line += '"' + *converted + '"';
    } else {
      line += *converted;
    }
  }
  return line;
}

std::optional<std::string> JoinArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return JoinArguments(arguments);
}

}  // namespace varlo
