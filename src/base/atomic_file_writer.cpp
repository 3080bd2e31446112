#include "base/atomic_file_writer.h"

#include <string>
#include <system_error>

namespace varlo {
namespace {

// A name beside `path` that no file has yet. The program has one user and
// one thread, so the gap between looking and creating is not contested.
std::filesystem::path FreeTemporaryName(const std::filesystem::path& path) {
  std::error_code error;
  for (int n = 0;; ++n) {
    std::filesystem::path candidate = path;
    candidate += "." + std::to_string(n) + ".tmp";
    if (!std::filesystem::exists(candidate, error) && !error) return candidate;
    if (error) return {};
  }
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

WriteStatus AtomicFileWriter::Open(const std::filesystem::path& path, WriteMode mode) {
  Discard();
  path_ = path;
  // The rename replaces what the name points to, not a link standing for it.
  std::error_code linkError;
  if (std::filesystem::is_symlink(path, linkError)) {
    auto target = std::filesystem::canonical(path, linkError);
    if (!linkError) path_ = std::move(target);
  }
  if (mode == WriteMode::Append) {
    stream_.open(path, std::ios::binary | std::ios::app);
  } else {
    // A folder is not a file to replace, and a file that may not be written
    // stays protected although a rename could replace it: both are told now,
    // before the result is composed.
    std::error_code error;
    if (std::filesystem::is_directory(path_, error)) return WriteStatus::CannotOpen;
    if (std::filesystem::exists(path_, error) && !std::ofstream(path_, std::ios::binary | std::ios::app)) {
      return WriteStatus::CannotOpen;
    }
    temporary_ = FreeTemporaryName(path_);
    if (temporary_.empty()) return WriteStatus::CannotOpen;
    stream_.open(temporary_, std::ios::binary | std::ios::trunc);
    if (!stream_.is_open()) temporary_.clear();
  }
  return stream_.is_open() ? WriteStatus::Saved : WriteStatus::CannotOpen;
}

void AtomicFileWriter::Write(std::string_view bytes) {
  if (stream_.is_open()) stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

WriteStatus AtomicFileWriter::Finish() {
  if (!stream_.is_open()) return WriteStatus::CannotOpen;
  stream_.close();
  const bool written = !stream_.fail();
  if (temporary_.empty()) return written ? WriteStatus::Saved : WriteStatus::CannotWrite;
  if (!written) {
    Discard();
    return WriteStatus::CannotWrite;
  }
  std::error_code error;
  // The new file keeps the access rights the old one had.
  const auto old = std::filesystem::status(path_, error);
  if (!error && std::filesystem::exists(old)) {
    std::filesystem::permissions(temporary_, old.permissions(), error);
  }
  std::filesystem::rename(temporary_, path_, error);
  if (error) {
    Discard();
    return WriteStatus::CannotWrite;
  }
  temporary_.clear();
  return WriteStatus::Saved;
}

void AtomicFileWriter::Discard() {
  if (stream_.is_open()) stream_.close();
  if (!temporary_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    temporary_.clear();
  }
}

}  // namespace varlo
