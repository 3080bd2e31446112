#include "base/atomic_file_writer.h"

#include <string>
#include <system_error>

#include "base/file_owner.h"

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
  std::error_code error;
  const auto target = std::filesystem::status(path, error);
  // A link whose target is missing names no file to replace or create.
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) && !std::filesystem::exists(target)) {
    return WriteStatus::CannotOpen;
  }
  if (std::filesystem::is_directory(target)) return WriteStatus::CannotOpen;
  // A device, a FIFO or a socket is where the bytes go, not a file to
  // replace: it is written in place, as appending writes.
  const bool inPlace =
      mode == WriteMode::Append || (std::filesystem::exists(target) && !std::filesystem::is_regular_file(target));
  if (inPlace) {
    stream_.open(path, std::ios::binary | std::ios::out | std::ios::app);
    return stream_.is_open() ? WriteStatus::Saved : WriteStatus::CannotOpen;
  }
  // The rename replaces what the name points to, not a link standing for it.
  if (std::filesystem::exists(target)) {
    auto resolved = std::filesystem::canonical(path, error);
    if (!error) path_ = std::move(resolved);
  }
  // A file that may not be written stays protected although a rename could
  // replace it: that is told now, before the result is composed.
  if (std::filesystem::exists(target) && !std::ofstream(path_, std::ios::binary | std::ios::app)) {
    return WriteStatus::CannotOpen;
  }
  temporary_ = FreeTemporaryName(path_);
  if (temporary_.empty()) return WriteStatus::CannotOpen;
  stream_.open(temporary_, std::ios::binary | std::ios::trunc);
  if (!stream_.is_open()) temporary_.clear();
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
  // The new file keeps the access rights and the owner the old one had. A
  // second hard link to the old file keeps the old bytes: the rename gives
  // this name a new file, as every save by replacement does.
  const auto old = std::filesystem::status(path_, error);
  if (!error && std::filesystem::exists(old)) {
    std::filesystem::permissions(temporary_, old.permissions(), error);
    CopyOwner(path_, temporary_);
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

WriteStatus ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  AtomicFileWriter file;
  const WriteStatus opened = file.Open(path, WriteMode::Replace);
  if (opened != WriteStatus::Saved) return opened;
  file.Write(bytes);
  return file.Finish();
}

}  // namespace varlo
