/*
 * Keeps a window's search strings in step with the Find dialog's edit box and list. Lines and
 * strings are matched by index alone, so a change to one side has to be made to the other. The
 * list owns its strings: a reference or pointer handed out here dies when its string is removed.
 */
#include "ui/commands/find_string_list.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace varlo {

void FollowEditBox(cArrowList& strings, std::string_view value) {
  if (strings.empty()) {
    AppendString(strings, value);
  } else if (value.empty()) {
    strings.clear();
  } else {
    strings.front()->SetValue(std::string(value));
  }
}

cArrow& AppendString(cArrowList& strings, std::string_view value) {
  auto string = std::make_unique<cArrow>();
  string->SetValue(std::string(value));
  return *strings.emplace_back(std::move(string));
}

bool LinesShowStrings(const std::vector<std::string>& lines, const cArrowList& strings, std::string_view edit) {
  if (lines.empty()) {
    return strings.empty() ? edit.empty() : strings.size() == 1 && strings.front()->text == edit;
  }
  // With both ends given, equal also compares the lengths, so two lines against three strings give
  // false.
  return std::equal(lines.begin(), lines.end(), strings.begin(), strings.end(),
                    [](const std::string& line, const auto& string) { return line == string->text; });
}

std::vector<std::string> LinesOfStrings(const cArrowList& strings) {
  if (strings.size() == 1 && strings.front()->text.empty()) return {};
  std::vector<std::string> lines;
  lines.reserve(strings.size());
  for (const auto& string : strings) lines.push_back(string->text);
  return lines;
}

cArrow* PlacedString(cArrowList& strings, int currentLine) {
  // A lone string is found whatever the line, even -1 when the list shows no lines.
  if (strings.size() == 1) return strings.front().get();
  if (currentLine < 0 || currentLine >= static_cast<int>(strings.size())) return nullptr;
  return strings[static_cast<std::size_t>(currentLine)].get();
}

void RemoveLines(cArrowList& strings, std::vector<int> lines) {
  // Working from the highest line down keeps the lower indices true: for 1 and 3, string 3 goes
  // first and string 1 has not moved.
  std::sort(lines.begin(), lines.end(), std::greater<>());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  for (const int line : lines) {
    if (line >= 0 && line < static_cast<int>(strings.size())) strings.erase(strings.begin() + line);
  }
}

}  // namespace varlo
