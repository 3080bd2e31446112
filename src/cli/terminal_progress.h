// The progress line of a corpus run, or of a very large document, redrawn
// in place on standard error (a terminal) as each document is reached, and
// taken away before any other message and at the end.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace varlo::cli {

// A document from this size on draws the line even alone.
inline constexpr std::uintmax_t kLargeDocumentBytes = 50'000'000;

class TerminalProgress {
 public:
  // The documents of the run in their order; one that cannot be found
  // counts as empty.
  explicit TerminalProgress(std::span<const std::string> paths);
  ~TerminalProgress();
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  // `done` documents of the run have been read.
  void Show(int done);
  // Takes the line away until the next Show.
  void Erase();

 private:
  std::vector<std::uintmax_t> sizes_;
  std::uintmax_t total_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  bool drawn_ = false;
};

// Whether standard error is a terminal.
[[nodiscard]] bool StandardErrorIsTerminal();

// The size of the file at `path`, 0 when it cannot be had.
[[nodiscard]] std::uintmax_t FileBytes(const std::string& path);

}  // namespace varlo::cli
