/*
 * Builds the label text in memory, one formatted line per entry, and hands it over in a single
 * replacing write.
 */
#include "base/label_file.h"

#include "base/atomic_file_writer.h"

namespace varlo {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

void AppendQuoted(std::string& line, std::string_view text) {
  line += '"';
  line += text;
  line += '"';
}

}  // namespace

std::string FormatLabelLine(const LabelEntry& entry) {
  std::string line = entry.formName + ":" + entry.name + ":";
  AppendQuoted(line, entry.caption);
  line += ':';
  AppendQuoted(line, entry.hint);
  if (entry.items) {
    // An empty list still writes a quoted empty part, while an absent one writes no part. Items A
    // and B give "A\r\nB\r\n" with visible backslashes.
    std::string items;
    for (const std::string& item : *entry.items) items += item + "\\r\\n";
    line += ':';
    AppendQuoted(line, items);
  }
  return line;
}

std::string LabelFileText(std::span<const LabelEntry> entries) {
  std::string text;
  for (const LabelEntry& entry : entries) {
    text += kLineBreak;
    text += FormatLabelLine(entry);
  }
  // Without entries, these two breaks are the whole text.
  text += kLineBreak;
  text += kLineBreak;
  return text;
}

bool WriteLabelFile(const std::filesystem::path& path, std::span<const LabelEntry> entries) {
  return ReplaceFile(path, LabelFileText(entries)) == WriteStatus::Saved;
}

}  // namespace varlo
