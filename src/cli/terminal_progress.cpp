/*
 * Measures the documents once, when made, and from then on turns a count of documents read into
 * bytes and time for a line drawn over itself. The clock starts at construction too.
 */
#include "cli/terminal_progress.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <numeric>

#include "cli/progress_line.h"

namespace varlo::cli {
namespace {

// Back to the start of the line, and clear to its end.
constexpr char kClearLine[] = "\r\x1b[K";

}  // namespace

std::uintmax_t FileBytes(const std::string& path) {
  std::error_code error;
  // The overload with an error code does not throw for a missing file.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

TerminalProgress::TerminalProgress(std::span<const std::string> paths) {
  for (const std::string& path : paths) sizes_.push_back(FileBytes(path));
  // The sum takes the type of its start value; a plain 0 would add up in int and overflow on large
  // corpora.
  total_ = std::accumulate(sizes_.begin(), sizes_.end(), std::uintmax_t{0});
}

TerminalProgress::~TerminalProgress() { Erase(); }

void TerminalProgress::Show(int done) {
  // Keeps the iterator below within the sizes: 12 of 10 documents counts as 10.
  const auto read = static_cast<std::size_t>(std::clamp(done, 0, static_cast<int>(sizes_.size())));
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
  const auto readEnd = sizes_.begin() + static_cast<std::ptrdiff_t>(read);
  const ProgressState state{.done = static_cast<int>(read),
                            .count = static_cast<int>(sizes_.size()),
                            .bytesDone = std::accumulate(sizes_.begin(), readEnd, std::uintmax_t{0}),
                            .bytesTotal = total_,
                            .seconds = elapsed.count()};
  std::cerr << kClearLine << ProgressLine(state) << std::flush;
  drawn_ = true;
}

void TerminalProgress::Erase() {
  // Writes nothing unless a line stands, so repeated calls do no harm.
  if (drawn_) std::cerr << kClearLine << std::flush;
  drawn_ = false;
}

}  // namespace varlo::cli
