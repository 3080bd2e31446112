// Walks varlo-cli's arguments after the command name.
//
// Arguments arrive in UTF-8; every value the engine sees is converted to
// code page 1252, and a character the code page lacks is a usage error.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/cli_status.h"

namespace varlo::cli {

class ArgumentCursor {
 public:
  explicit ArgumentCursor(std::span<char* const> arguments) : arguments_(arguments) {}

  [[nodiscard]] bool AtEnd() const { return next_ >= arguments_.size(); }
  [[nodiscard]] std::size_t Remaining() const { return arguments_.size() - next_; }
  [[nodiscard]] std::string_view Peek() const { return arguments_[next_]; }
  std::string_view Take() { return arguments_[next_++]; }

  // The value after option `option`, in UTF-8; a usage error when missing.
  [[nodiscard]] std::optional<std::string> Value(std::string_view option, CliStatus& status);

 private:
  std::span<char* const> arguments_;
  std::size_t next_ = 0;
};

// `text` in code page 1252, or a usage error naming `what`.
[[nodiscard]] std::optional<std::string> ToCp1252(std::string_view text, std::string_view what, CliStatus& status);

// A whole decimal number within [low, high], or a usage error.
[[nodiscard]] std::optional<int> ToNumber(std::string_view text, std::string_view option, int low, int high,
                                          CliStatus& status);

}  // namespace varlo::cli
