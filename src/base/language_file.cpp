/*
 * Cuts the text of a language file into lines and picks the header code and message pairs out of
 * them. LanguageFileLines comes first, since the two line readers expect a line already freed of
 * its ending. Nothing is copied, so the contents must outlive every result.
 */
#include "base/language_file.h"

namespace varlo {
namespace {

// Longest line the language format holds, line end included; a longer
// physical line is read in pieces of this size, each one a line of its own.
constexpr std::size_t kLinePiece = 127;

constexpr std::string_view kHeaderStart = "Varlo:";

}  // namespace

std::vector<std::string_view> LanguageFileLines(std::string_view contents) {
  std::vector<std::string_view> lines;
  std::size_t position = 0;
  while (position < contents.size()) {
    // A 300-byte line without a line feed yields pieces of 127, 127 and 46 bytes.
    std::string_view piece = contents.substr(position, kLinePiece);
    const std::size_t lineFeed = piece.find('\n');
    if (lineFeed != std::string_view::npos) piece = piece.substr(0, lineFeed + 1);
    // Advances by the uncut piece, so what follows a CR or NUL in it is passed over, not read as
    // another line.
    position += piece.size();
    const std::string_view line = piece.substr(0, piece.find_first_of(std::string_view("\r\n\0", 3)));
    if (!line.empty() && line[0] != ';') lines.push_back(line);
  }
  return lines;
}

std::optional<std::string_view> LanguageHeaderCode(std::string_view line) {
  if (!line.starts_with(kHeaderStart)) return std::nullopt;
  const std::string_view rest = line.substr(kHeaderStart.size());
  const std::size_t colon = rest.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  return rest.substr(0, colon);
}

std::optional<MessageLine> ReadMessageLine(std::string_view line) {
  if (!IsMessageLine(line)) return std::nullopt;
  const std::size_t sourceEnd = line.find('"', 1);
  if (sourceEnd == std::string_view::npos || line.substr(sourceEnd + 1, 2) != "=\"") return std::nullopt;
  // In "Oui"="Yes" the source closes at 4, so the translation starts at 7 and ends at 10.
  const std::size_t translationStart = sourceEnd + 3;
  const std::size_t translationEnd = line.find('"', translationStart);
  if (translationEnd == std::string_view::npos) return std::nullopt;
  const MessageLine message{line.substr(1, sourceEnd - 1),
                            line.substr(translationStart, translationEnd - translationStart)};
  if (message.source.empty() || message.translation.empty()) return std::nullopt;
  return message;
}

}  // namespace varlo
