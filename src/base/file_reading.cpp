#include "base/file_reading.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/large_pages.h"
#include "base/parallel_tasks.h"

// The one system seam of this file: a regular file read whole.
#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#define VARLO_READS_WHOLE_FILES 1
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

#ifdef VARLO_READS_WHOLE_FILES

namespace {

// The bytes read into `data` from offset `at` of the file, up to `size`;
// fewer when the file ends sooner or its reading fails.
std::size_t ReadAt(int descriptor, char* data, std::size_t size, std::size_t at) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::pread(descriptor, data + got, size - got, static_cast<off_t>(at + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

}  // namespace

std::unique_ptr<RegularFile> RegularFile::Open(const std::string& path) {
  // What is not a regular file is not even opened here: opening a pipe, and
  // closing it again, would take it from the reader that follows.
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return nullptr;
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0) {
    ::close(descriptor);
    return nullptr;
  }
  return std::unique_ptr<RegularFile>(new RegularFile(descriptor, static_cast<std::size_t>(status.st_size)));
}

RegularFile::~RegularFile() { ::close(descriptor_); }

bool RegularFile::ReadInto(char* room, int threads, std::size_t smallestPart) const {
  const auto workers = static_cast<std::size_t>(std::max(threads, 1));
  const std::size_t parts =
      workers == 1 ? 1 : std::clamp(size_ / std::max<std::size_t>(smallestPart, 1), std::size_t{1}, 4 * workers);
  std::vector<char> partRead(parts, 0);
  RunTasks(threads, parts, [&](std::size_t i) {
    const std::size_t at = size_ / parts * i;
    const std::size_t length = (i + 1 == parts ? size_ : size_ / parts * (i + 1)) - at;
    partRead[i] = ReadAt(descriptor_, room + at, length, at) == length ? 1 : 0;
  });
  char spare = 0;
  return std::find(partRead.begin(), partRead.end(), 0) == partRead.end() && ReadAt(descriptor_, &spare, 1, size_) == 0;
}

#else

std::unique_ptr<RegularFile> RegularFile::Open(const std::string&) { return nullptr; }

RegularFile::~RegularFile() = default;

bool RegularFile::ReadInto(char*, int, std::size_t) const { return false; }

#endif

std::unique_ptr<WholeFile> WholeFile::Open(const std::string& path, int threads, std::size_t smallestPart) {
  const std::unique_ptr<RegularFile> file = RegularFile::Open(path);
  if (!file) return nullptr;
  // Left uninitialised: the read writes every byte that is kept.
  std::unique_ptr<char[]> data(new char[file->size()]);
  AskForLargePages(data.get(), file->size());
  if (!file->ReadInto(data.get(), threads, smallestPart)) return nullptr;
  return std::unique_ptr<WholeFile>(new WholeFile(std::move(data), file->size()));
}

}  // namespace varlo
