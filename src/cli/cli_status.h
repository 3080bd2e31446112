// How a varlo-cli command ends: its exit code and, when it failed, what to
// tell the user on standard error.
//
// 0 success; 1 a file that cannot be read (the message names it), or a run
// that skipped a missing document; 2 a usage error (the usage follows the
// message).
#pragma once

#include <string>

namespace varlo::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFileError = 1;
inline constexpr int kExitUsage = 2;

struct CliStatus {
  int code = kExitSuccess;
  std::string message;  // UTF-8

  [[nodiscard]] bool ok() const { return code == kExitSuccess; }
  static CliStatus Success() { return {}; }
  static CliStatus Usage(std::string message) { return {kExitUsage, std::move(message)}; }
  static CliStatus FileError(std::string message) { return {kExitFileError, std::move(message)}; }
};

}  // namespace varlo::cli
