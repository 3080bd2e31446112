// Reading a file's bytes, whole or piece by piece, the one way every reader
// of Varlo's files opens them.
//
// A folder is refused before anything is read, on every system (some open a
// folder as a stream and then fail or read nothing). Anything else that
// opens is read to its end in binary: no byte is changed or dropped. A
// failure while reading is told apart from a file that cannot be opened.
//
// A regular file can also be mapped into memory whole, where the system
// allows it, so that a reader sees all its bytes at once without copying
// them; a file that cannot be mapped is read piece by piece instead.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace varlo {

enum class FileReadStatus {
  Read,
  CannotOpen,  // missing, a folder, or not readable; nothing was handed over
  CannotRead,  // reading failed part way; some bytes may have been handed over
};

// Hands the file's bytes to `take`, in pieces of any size, in order.
FileReadStatus ReadFilePieces(const std::string& path, const std::function<void(std::string_view)>& take);

// The file's bytes, or nothing when it cannot be opened or read.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path);

// The bytes of a regular file, mapped read-only into memory for as long as
// the MappedFile lives. Another process that shortens the file meanwhile is
// not guarded against.
class MappedFile {
 public:
  // Nothing when the file cannot be mapped: it is missing, unreadable,
  // empty or not a regular file, or the system maps no files. ReadFilePieces
  // then tells which.
  [[nodiscard]] static std::unique_ptr<MappedFile> Open(const std::string& path);

  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  [[nodiscard]] std::string_view bytes() const { return {data_, size_}; }

 private:
  MappedFile(const char* data, std::size_t size) : data_(data), size_(size) {}

  const char* data_;
  std::size_t size_;
};

}  // namespace varlo
