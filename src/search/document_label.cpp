#include "search/document_label.h"

#include <filesystem>

namespace varlo {

namespace {

constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

bool IsSeparator(char c) { return c == kSeparator || c == '/'; }

}  // namespace

std::string DocumentLabel(std::string_view path) {
  std::size_t nameStart = path.size();
  while (nameStart > 0 && !IsSeparator(path[nameStart - 1])) --nameStart;
  std::string label(path.substr(nameStart));
  label += kLabelSeparator;
  label += path.substr(0, nameStart);
  return label;
}

std::string LabelToPath(std::string_view label) {
  const std::size_t bar = label.find(kLabelSeparator);
  if (bar == std::string_view::npos) return std::string(label);
  const std::string_view name = label.substr(0, bar);
  std::string_view folder = label.substr(bar + kLabelSeparator.size());
  // The folder's last character is its separator; the root folder is that
  // separator alone, and dropping it would make the path relative.
  std::string path;
  if (!folder.empty()) {
    const bool root = folder.size() == 1 && IsSeparator(folder[0]);
    folder.remove_suffix(1);
    if (!folder.empty() || root) {
      path = folder;
      path += kSeparator;
    }
  }
  path += name;
  return path;
}

std::string_view LabelFileName(std::string_view label) { return label.substr(0, label.find(kLabelSeparator)); }

}  // namespace varlo
