// The file name of a path, without its folder: how a result names a
// document.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace varlo {

[[nodiscard]] inline std::string FileNameOf(std::string_view path) {
  return std::filesystem::path(path).filename().string();
}

}  // namespace varlo
