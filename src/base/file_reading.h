// Reading a file's bytes, whole or piece by piece, the one way every reader
// of Varlo's files opens them.
//
// A folder is refused before anything is read, on every system (some open a
// folder as a stream and then fail or read nothing). Anything else that
// opens is read to its end in binary: no byte is changed or dropped. A
// failure while reading is told apart from a file that cannot be opened.
//
// A regular file can also be read into memory whole, so that a reader sees
// all its bytes at once; a file that cannot be is read piece by piece.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

// A file is not read in parts smaller than this: below it a task costs
// more than it saves.
inline constexpr std::size_t kSmallestFilePart = std::size_t{1} << 22;

// A regular file, open to be read whole: its size is known before its
// bytes are read, so that the reader can make their room first, in memory
// of its own choosing.
class RegularFile {
 public:
  // Nothing when the file cannot be read whole here: it is missing,
  // unreadable, empty or not a regular file. ReadFilePieces then tells
  // which, or reads it.
  [[nodiscard]] static std::unique_ptr<RegularFile> Open(const std::string& path);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  [[nodiscard]] std::size_t size() const { return size_; }

  // Writes the file's size() bytes at `room`; false when its reading fails
  // or the file is no longer of that size. With more than one thread,
  // parts of the file are read side by side, so that the first touch of the
  // room they fill is shared too.
  [[nodiscard]] bool ReadInto(char* room, int threads = 1, std::size_t smallestPart = kSmallestFilePart) const;

 private:
  RegularFile(int descriptor, std::size_t size) : descriptor_(descriptor), size_(size) {}

  int descriptor_;
  std::size_t size_;
};

// The bytes of a regular file, read whole into memory in one piece that is
// never zero-filled first. The file is read rather than mapped: a mapped
// file that another process shortens, or whose disk fails, kills the
// reader with a bus error where a read only fails.
class WholeFile {
 public:
  // Nothing when the file cannot be read whole (see RegularFile), its
  // reading fails, or it changed size meanwhile. Throws std::bad_alloc when
  // its bytes cannot be held. Threads share the reading as in
  // RegularFile::ReadInto.
  [[nodiscard]] static std::unique_ptr<WholeFile> Open(const std::string& path, int threads = 1,
                                                       std::size_t smallestPart = kSmallestFilePart);

  [[nodiscard]] std::string_view bytes() const { return {data_.get(), size_}; }

 private:
  WholeFile(std::unique_ptr<char[]> data, std::size_t size) : data_(std::move(data)), size_(size) {}

  std::unique_ptr<char[]> data_;
  std::size_t size_;
};

}  // namespace varlo
