// Reads arbitrary bytes as a language file over a language already loaded,
// then looks up what the file says it holds: every message line's text and
// every control line's key. A file that is refused leaves the language
// before it whole; label lines written from the bytes read back as written
// whenever the format can hold them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/label_file.h"
#include "base/language_file.h"
#include "base/language_tables.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// With `read`, the lines after the header are the language's own, and a
// control line is found under its form and name.
void LookUpEverything(const varlo::LanguageTables& language, std::string_view contents, bool read) {
  const std::vector<std::string_view> lines = varlo::LanguageFileLines(contents);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    Check(!line.empty() && line.size() <= 127);
    if (const auto message = varlo::ReadMessageLine(line)) {
      Check(!language.TranslateText(message->source).empty());
      continue;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::size_t second = line.find(':', colon + 1);
    if (second == std::string_view::npos) continue;
    const auto entry = language.FindControlEntry(line.substr(0, colon), line.substr(colon + 1, second - colon - 1));
    if (read && i > 0 && !varlo::IsMessageLine(line)) Check(entry.has_value());
    if (entry) (void)varlo::ControlItems(entry->items);
  }
}

// Whether `text` can stand in a label line and read back unchanged.
bool Representable(std::string_view text) {
  return text.find_first_of(std::string_view("\"\r\n\0", 4)) == std::string_view::npos &&
         text.find("\\r\\n") == std::string_view::npos;
}

// Fields of a label line cut from the bytes at each 0x01; the fourth and
// later fields are radio-group items.
void CheckLabelRoundTrip(std::string_view bytes) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (fields.size() < 8) {
    const std::size_t end = bytes.find('\x01', start);
    fields.emplace_back(bytes.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (fields.size() < 3) return;
  varlo::LabelEntry entry{"frmFuzz", fields[0], fields[1], fields[2], std::nullopt};
  if (fields.size() > 3) entry.items.emplace(fields.begin() + 3, fields.end());
  for (const std::string& field : fields) {
    if (!Representable(field)) return;
  }
  if (entry.name.find(':') != std::string::npos) return;
  const std::string line = varlo::FormatLabelLine(entry);
  if (line.size() > 125) return;

  varlo::LanguageTables language;
  Check(language.ReadLanguage("Varlo:fz:\r\n" + varlo::LabelFileText({&entry, 1})));
  const auto read = language.FindControlEntry(entry.formName, entry.name);
  Check(read.has_value());
  Check(read->caption == entry.caption && read->hint == entry.hint);
  const std::vector<std::string> items = varlo::ControlItems(read->items);
  Check(items == entry.items.value_or(std::vector<std::string>{}));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  varlo::LanguageTables language;
  Check(language.ReadLanguage("Varlo:eng:\r\n\"Mots : \"=\"Words: \"\r\nfrmMain:mnuOpen:\"&Open\":\"\"\r\n"));
  const bool read = language.ReadLanguage(bytes);
  if (read) {
    Check(language.IsLoaded());
    Check(language.LanguageCode().find(':') == std::string::npos);
  } else {
    Check(language.LanguageCode() == "eng");
    Check(language.TranslateText("Mots : ") == "Words: ");
    Check(language.FindControlEntry("frmMain", "mnuOpen").has_value());
  }
  LookUpEverything(language, bytes, read);
  CheckLabelRoundTrip(bytes);
  return 0;
}
