#include "orthography/genor_rules.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>

#include "base/byte_classes.h"
#include "base/file_reading.h"

namespace varlo {
namespace {

// [Genor] lines are read in pieces of at most this many bytes; a longer
// physical line yields several pieces, each handled as a line of its own.
constexpr std::size_t kMaxLineBytes = 255;

// The next piece of the file, through its line feed when the line feed
// fits. False at the end of the file.
bool ReadPiece(std::streambuf& file, std::string& piece) {
  piece.clear();
  while (piece.size() < kMaxLineBytes) {
    const int c = file.sbumpc();
    if (c == std::char_traits<char>::eof()) break;
    piece.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  return !piece.empty();
}

// A level too large for 32 bits is held as the largest level.
std::int32_t LeadingLevel(std::string_view line) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int64_t level = 0;
  for (std::size_t i = 0; i < line.size() && IsDigit(line[i]); ++i) {
    level = std::min(kMax, level * 10 + (line[i] - '0'));
  }
  return static_cast<std::int32_t>(level);
}

// Every byte through the upper-case table; a byte that becomes 0 (the
// control codes, line ends included) ends the line.
std::string UpperCasedLine(std::string_view line, const RuleTables& tables) {
  std::string upper;
  for (char c : line) {
    const unsigned char mapped = tables.Upper(static_cast<unsigned char>(c));
    if (mapped == 0) break;
    upper.push_back(static_cast<char>(mapped));
  }
  return upper;
}

// The comma that ends the field beginning at `start`, or npos. A field that
// opens with a double quote cannot end before the quote closes.
std::size_t FieldEnd(std::string_view line, std::size_t start) {
  std::size_t search = start;
  if (start < line.size() && line[start] == '"') {
    const std::size_t close = line.find('"', start + 1);
    if (close == std::string_view::npos) return std::string_view::npos;
    search = close + 1;
  }
  return line.find(',', search);
}

std::optional<cGenoa> ParseRuleLine(std::string_view raw, const RuleTables& tables) {
  const std::string line = UpperCasedLine(raw, tables);
  const std::size_t levelEnd = line.find(',');
  if (levelEnd == std::string::npos) return std::nullopt;
  const std::size_t fromEnd = FieldEnd(line, levelEnd + 1);
  if (fromEnd == std::string::npos) return std::nullopt;
  const std::size_t toEnd = FieldEnd(line, fromEnd + 1);
  if (toEnd == std::string::npos) return std::nullopt;
  cGenoa rule{
      .level = LeadingLevel(raw),
      .from = line.substr(levelEnd + 1, fromEnd - levelEnd - 1),
      .to = line.substr(fromEnd + 1, toEnd - fromEnd - 1),
      .condition = line.substr(toEnd + 1),
  };
  if (rule.from.empty() || rule.condition.empty()) return std::nullopt;
  return rule;
}

}  // namespace

bool LoadGenorRules(GenorRules& rules, const RuleTables& tables, const std::string& path) {
  const std::optional<std::string> contents = ReadWholeFile(path);
  if (!contents) return false;
  std::istringstream file(*contents);
  std::streambuf& bytes = *file.rdbuf();

  GenorRules loaded;
  std::string piece;
  bool inSection = false;
  while (ReadPiece(bytes, piece)) {
    if (!inSection) {
      inSection = piece.starts_with("[Genor]");
      continue;
    }
    if (piece[0] == '[') break;
    if (!IsDigit(piece[0])) continue;
    std::optional<cGenoa> rule = ParseRuleLine(piece, tables);
    if (!rule) continue;
    loaded.maxGenorLevel = std::max(loaded.maxGenorLevel, rule->level);
    loaded.rules.push_back(std::move(*rule));
  }
  rules = std::move(loaded);
  return true;
}

void FreeGenorRules(GenorRules& rules) {
  rules.rules.clear();
  rules.maxGenorLevel = 0;
}

}  // namespace varlo
