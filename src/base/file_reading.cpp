#include "base/file_reading.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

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

}  // namespace varlo
