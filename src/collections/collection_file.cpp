/*
 * Turns the bytes of a list file into entries and back. Reading passes the whole file through a
 * UTF-8 check and then splits it into lines; writing builds the full text first and hands it to
 * the atomic writer in one piece. A file with lone CR or LF breaks therefore comes back with CR LF
 * when it is written again.
 */
#include "collections/collection_file.h"

#include "base/atomic_file_writer.h"
#include "base/file_reading.h"
#include "document/utf8_document.h"

namespace varlo {

std::vector<std::string> ParseCollectionText(std::string_view bytes) {
  // Without a zero byte find gives npos, and substr then keeps everything.
  bytes = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string> entries;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    entries.emplace_back(bytes.substr(start, i - start));
    ++i;
    // Only CR followed by LF is one break: "a\r\nb" gives "a" and "b", while "a\n\rb" gives "a",
    // an empty entry and "b".
    if (c == '\r' && i < bytes.size() && bytes[i] == '\n') ++i;
    start = i;
  }
  if (start < bytes.size()) entries.emplace_back(bytes.substr(start));
  return entries;
}

std::string CollectionFileText(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) {
    text += entry;
    text += "\r\n";
  }
  return text;
}

// A thesaurus or corpus saved as UTF-8 is read into the code page, by the
// rule documents follow; it is written back in the code page.
std::string InCodePage(const std::string& bytes) {
  Utf8Check check;
  check.Feed(bytes);
  if (!check.IsUtf8()) return bytes;
  std::string converted;
  Utf8Decoder utf8;
  utf8.Feed(bytes, converted);
  return converted;
}

std::optional<std::vector<std::string>> ReadCollectionFile(const std::string& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return ParseCollectionText(InCodePage(*bytes));
}

bool WriteCollectionFile(const std::string& path, const std::vector<std::string>& entries) {
  AtomicFileWriter file;
  if (file.Open(path, WriteMode::Replace) != WriteStatus::Saved) return false;
  file.Write(CollectionFileText(entries));
  return file.Finish() == WriteStatus::Saved;
}

}  // namespace varlo
