// Reading a file's bytes, whole or piece by piece, the one way every reader
// of Varlo's files opens them.
//
// A folder is refused before anything is read, on every system (some open a
// folder as a stream and then fail or read nothing). Anything else that
// opens is read to its end in binary: no byte is changed or dropped. A
// failure while reading is told apart from a file that cannot be opened.
#pragma once

#include <functional>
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

}  // namespace varlo
