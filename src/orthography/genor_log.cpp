/*
 * Writes the rule applications to a file, one flushed line each, and remembers in `complete_`
 * whether every write since `Open` succeeded, which `Close` reports.
 */
#include "orthography/genor_log.h"

#include <string>

namespace varlo {

std::filesystem::path GenorListPath(const std::filesystem::path& programFolder) {
  return programFolder / kGenorListFileName;
}

bool GenorLog::Open(const std::filesystem::path& path) {
  // Opening a stream that is still open would fail.
  if (file_.is_open()) file_.close();
  // Binary, so that the CR LF line ends are written as they are on every platform.
  file_.open(path, std::ios::binary | std::ios::trunc);
  complete_ = file_.is_open();
  return complete_;
}

void GenorLog::Write(std::string_view word, const cGenoa& rule, std::string_view variant, std::size_t x) {
  if (!file_.is_open()) return;
  std::string line;
  line.append(word).append("\t");
  line.append(rule.from).append("\t");
  line.append(rule.to).append("\t");
  line.append(variant).append("\t");
  line.append(std::to_string(rule.level)).append("\t");
  line.append(std::to_string(x + 1)).append("\r\n");
  file_.write(line.data(), static_cast<std::streamsize>(line.size()));
  // Flushing first brings a buffered write error to light for the test below, which clears
  // `complete_` until the next `Open`.
  file_.flush();
  if (!file_) complete_ = false;
}

bool GenorLog::Close() {
  if (!file_.is_open()) return false;
  file_.close();
  // Tested after closing, since the close itself can fail.
  const bool written = complete_ && !file_.fail();
  complete_ = false;
  return written;
}

}  // namespace varlo
