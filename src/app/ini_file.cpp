/*
 * Holds an initialisation file as a list of its lines and searches them afresh for each read or
 * write, with no parsed copy that could drift from the text. Load fills the list and decides
 * whether writes are allowed; until it has succeeded, reads give the fallback and writes fail.
 * Reads and writes find their line through the same FindKey, so they agree on which duplicate
 * counts. A write edits a copy of the list, saves it whole, and only then makes it the held one.
 */
#include "app/ini_file.h"

#include <charconv>
#include <optional>

#include "base/atomic_file_writer.h"
#include "base/blank_trim.h"
#include "base/code_page_1252.h"
#include "base/file_reading.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;

bool SameName(std::string_view a, std::string_view b) {
  return cp1252::CompareIgnoringCase(TrimBlanks(a), TrimBlanks(b)) == 0;
}

// Text after the first closing bracket is ignored: "[Main] x" names the section Main.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return line.substr(1, close - 1);
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

// Splits at the first equals sign, so a value may hold more of them: "a = b=c" gives the key a and
// the value b=c.
std::optional<KeyLine> SplitKeyLine(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view key = TrimBlanks(line.substr(0, equals));
  if (key.empty() || key.front() == ';') return std::nullopt;
  return KeyLine{key, TrimBlanks(line.substr(equals + 1))};
}

// Where a key stands in the file, or where it would be added.
struct KeyPlace {
  bool sectionFound = false;
  std::optional<std::size_t> keyLine;
  // After the section's last line that is not blank, so that the blank lines
  // that part it from the next section stay where they are.
  std::size_t insertAt = 0;
};

// Stops at the next section header, so a second section of the same name is not searched. With the
// lines [A], x=1, a blank one and [B], a new key of A gets insertAt 2, just below x=1.
KeyPlace FindKey(const std::vector<std::string>& lines, std::string_view section, std::string_view key) {
  KeyPlace place;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::optional<std::string_view> name = SectionName(lines[i]);
    if (!place.sectionFound) {
      if (name && SameName(*name, section)) {
        place.sectionFound = true;
        place.insertAt = i + 1;
      }
      continue;
    }
    if (name) break;
    if (!TrimBlanks(lines[i]).empty()) place.insertAt = i + 1;
    const std::optional<KeyLine> entry = SplitKeyLine(lines[i]);
    if (!place.keyLine && entry && SameName(entry->key, key)) place.keyLine = i;
  }
  return place;
}

bool HoldsLineEnd(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool ReadsBackAsWritten(std::string_view section, std::string_view key, std::string_view value) {
  // A line end inside any part would split the entry into two lines at the next Load.
  if (HoldsLineEnd(section) || HoldsLineEnd(key) || HoldsLineEnd(value)) return false;
  if (section.find(']') != std::string_view::npos) return false;
  key = TrimBlanks(key);
  return !key.empty() && key.front() != ';' && key.front() != '[' && key.find('=') == std::string_view::npos;
}

bool SaveLines(const fs::path& path, const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) content += line + "\r\n";
  return ReplaceFile(path, content) == WriteStatus::Saved;
}

}  // namespace

bool IniFile::Load(fs::path path) {
  path_ = std::move(path);
  lines_.clear();
  writable_ = false;

  std::error_code ignored;
  // Only a file known to be absent may be started afresh; any other status goes on to the read,
  // whose failure leaves writable_ false.
  const fs::file_status status = fs::status(path_, ignored);
  if (status.type() == fs::file_type::not_found) {
    writable_ = true;
    return true;
  }
  const std::optional<std::string> read = ReadWholeFile(path_);
  if (!read) return false;
  const std::string& content = *read;
  // A last line without a line end is still kept, and a final line end adds no blank line.
  for (std::size_t start = 0; start < content.size();) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(std::move(line));
    start = end + 1;
  }
  writable_ = true;
  return true;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
  const KeyPlace place = FindKey(lines_, section, key);
  if (!place.keyLine) return std::string(fallback);
  // Dereferenced unchecked because FindKey sets keyLine only for a line that SplitKeyLine
  // accepted.
  return std::string(SplitKeyLine(lines_[*place.keyLine])->value);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  const std::string text = ReadString(section, key, "");
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: 12a stops early, and an empty value or one with a leading
  // plus does not parse, so each gives the fallback.
  return error == std::errc{} && stop == end ? value : fallback;
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  if (!writable_ || !ReadsBackAsWritten(section, key, value)) return false;
  std::vector<std::string> lines = lines_;
  const std::string entry = std::string(TrimBlanks(key)) + "=" + std::string(value);
  const KeyPlace place = FindKey(lines, section, key);
  if (place.keyLine) {
    lines[*place.keyLine] = entry;
  } else if (place.sectionFound) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place.insertAt), entry);
  } else {
    lines.push_back("[" + std::string(TrimBlanks(section)) + "]");
    lines.push_back(entry);
  }
  if (!SaveLines(path_, lines)) return false;
  lines_ = std::move(lines);
  return true;
}

bool IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  return WriteString(section, key, std::to_string(value));
}

}  // namespace varlo
