// Trimming of the command line and of settings-file lines.
//
// A "blank" here is every byte up to and including the space (0 to 32):
// tabs, line ends and other control bytes go with the spaces. Bytes are
// compared unsigned, so the code page's letters above 127 are never
// trimmed. The result views the argument and lives as long as it does.
#pragma once

#include <string_view>

namespace varlo {

[[nodiscard]] constexpr bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

[[nodiscard]] constexpr std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace varlo
