#include "base/file_reading.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

// The one system seam of this file: mapping a file into memory.
#if __has_include(<sys/mman.h>)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define VARLO_MAPS_FILES 1
#endif

namespace varlo {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Larger pieces only save calls into the system.
constexpr std::size_t kPieceSize = 1 << 16;

}  // namespace

FileReadStatus ReadFilePieces(const std::string& path, const std::function<void(std::string_view)>& take) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return FileReadStatus::CannotOpen;
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return FileReadStatus::CannotOpen;
  std::vector<char> piece(kPieceSize);
  std::size_t got = 0;
  while ((got = std::fread(piece.data(), 1, piece.size(), file.get())) > 0) take(std::string_view(piece.data(), got));
  return std::ferror(file.get()) != 0 ? FileReadStatus::CannotRead : FileReadStatus::Read;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::string contents;
  if (ReadFilePieces(path, [&](std::string_view piece) { contents.append(piece); }) != FileReadStatus::Read) {
    return std::nullopt;
  }
  return contents;
}

#ifdef VARLO_MAPS_FILES

std::unique_ptr<MappedFile> MappedFile::Open(const std::string& path) {
  // What is not a regular file is not even opened here: opening a pipe, and
  // closing it again, would take it from the reader that follows.
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return nullptr;
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  void* data = MAP_FAILED;
  if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    data = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
  }
  // The mapping outlives the descriptor.
  ::close(descriptor);
  if (data == MAP_FAILED) return nullptr;
  return std::unique_ptr<MappedFile>(
      new MappedFile(static_cast<const char*>(data), static_cast<std::size_t>(status.st_size)));
}

MappedFile::~MappedFile() { ::munmap(const_cast<char*>(data_), size_); }

#else

std::unique_ptr<MappedFile> MappedFile::Open(const std::string&) { return nullptr; }

MappedFile::~MappedFile() = default;

#endif

}  // namespace varlo
