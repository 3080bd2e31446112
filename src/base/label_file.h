// The label file "label.txt": one control line for every control and menu
// item of the program, with its current caption and hint, as a starting
// point for a translation.
//
// Each line is preceded by a line break, and the file ends with two, so it
// begins with an empty line. Line breaks are CR LF. Fields are written as
// they are: the format has no escape, so a caption holding a double quote
// or a line break does not read back as it was.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varlo {

inline constexpr std::string_view kLabelFileName = "label.txt";

struct LabelEntry {
  std::string formName;
  // The control's or menu item's name; the form's own name for the form.
  std::string name;
  std::string caption;
  std::string hint;
  // A radio group's items; none for every other control and menu item.
  std::optional<std::vector<std::string>> items;
};

// form:name:"caption":"hint", and for a radio group :"items" with each item
// followed by the four characters backslash r backslash n. No line break.
[[nodiscard]] std::string FormatLabelLine(const LabelEntry& entry);

// The whole file: a line break before each entry's line, two at the end.
[[nodiscard]] std::string LabelFileText(std::span<const LabelEntry> entries);

// Creates or replaces the file at `path` with LabelFileText. False when it
// cannot be written.
[[nodiscard]] bool WriteLabelFile(const std::filesystem::path& path, std::span<const LabelEntry> entries);

}  // namespace varlo
