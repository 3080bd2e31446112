#include "orthography/rules_file.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/byte_classes.h"
#include "base/file_reading.h"
#include "base/language_tables.h"
#include "base/message_sink.h"

namespace varlo {
namespace {

// Longest line the rules format holds; longer physical lines are read in
// pieces of this size, each one a line of its own.
constexpr std::size_t kLinePiece = 127;

enum class Section {
  Markers,
  Separators,
  Uppers,
  Substitutions,
  Vowels,
  Consonants,
  Filters,
  Unrecognised,
};

Section SectionOfHeader(std::string_view line) {
  struct Header {
    std::string_view text;
    Section section;
  };
  static constexpr std::array<Header, 7> kHeaders{{
      {"[Markers]", Section::Markers},
      {"[Separators]", Section::Separators},
      {"[Uppers]", Section::Uppers},
      {"[Substitutions]", Section::Substitutions},
      {"[Vowels]", Section::Vowels},
      {"[Consonants]", Section::Consonants},
      {"[Filters]", Section::Filters},
  }};
  for (const Header& header : kHeaders) {
    if (line == header.text) return header.section;
  }
  return Section::Unrecognised;
}

// The rules' hex CharItems (0xhh) are lower case only: 0 to 15 for "0" to
// "9" and "a" to "f", -1 for any other byte.
int LowerCaseHexDigitValue(unsigned char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// name=CharItem: the name chooses the first marker word it is a prefix of.
// A marker that would be 0 keeps its default, since the text holds no NUL;
// its word goes to `fallbacks`.
void ReadMarkerLine(RuleTables& tables, std::string_view line, std::vector<std::string_view>& fallbacks) {
  const std::size_t divider = line.find('=');
  if (divider == std::string_view::npos) return;
  const std::string_view name = line.substr(0, divider);
  struct Marker {
    std::string_view word;
    unsigned char MarkerChars::*slot;
  };
  static constexpr std::array<Marker, 5> kMarkers{{
      {"Page", &MarkerChars::page},
      {"Recto", &MarkerChars::recto},
      {"Verso", &MarkerChars::verso},
      {"Glyph", &MarkerChars::glyph},
      {"Note", &MarkerChars::note},
  }};
  for (const Marker& marker : kMarkers) {
    if (marker.word.starts_with(name)) {
      std::size_t cursor = divider + 1;
      const unsigned char value = ReadCharItem(line, cursor);
      if (value == 0) {
        tables.markers.*marker.slot = MarkerChars{}.*marker.slot;
        fallbacks.push_back(marker.word);
      } else {
        tables.markers.*marker.slot = value;
      }
      return;
    }
  }
}

// CharItem=digit, the digit a class from '1' to '4'.
void ReadSeparatorLine(RuleTables& tables, std::string_view line) {
  std::size_t cursor = 0;
  const unsigned char c = ReadCharItem(line, cursor);
  if (c == 0) return;
  if (cursor + 1 >= line.size() || line[cursor] != '=') return;
  const char digit = line[cursor + 1];
  if (digit < '1' || digit > '4') return;
  tables.charClass[c] = static_cast<unsigned char>(digit - '0');
}

// CharItem=CharItem; the control codes keep their upper-case form 0.
void ReadUpperLine(RuleTables& tables, std::string_view line) {
  std::size_t cursor = 0;
  const unsigned char c = ReadCharItem(line, cursor);
  if (c < 32) return;
  if (cursor >= line.size() || line[cursor] != '=') return;
  ++cursor;
  tables.upperTable[c] = ReadCharItem(line, cursor);
}

// from=to, divided at the first '='. The replacement is read only as far as
// it is no longer than `from`, so a substitution never lengthens a text.
void ReadSubstitutionLine(RuleTables& tables, std::string_view line) {
  const std::size_t divider = line.find('=');
  if (divider == std::string_view::npos || divider == 0) return;
  std::string from;
  std::string to;
  std::size_t cursor = 0;
  while (cursor < divider) from += static_cast<char>(ReadCharItem(line, cursor));
  cursor = divider + 1;
  while (cursor < line.size() && to.size() < from.size()) {
    to += static_cast<char>(ReadCharItem(line, cursor));
  }
  if (from.size() == 1) {
    tables.substitutionTable[static_cast<unsigned char>(from[0])] = to.empty() ? 0 : static_cast<unsigned char>(to[0]);
  } else {
    tables.substitutionPairs.push_back({std::move(from), std::move(to)});
  }
}

// Every item up to the line's end; a space is an item like any other.
void ReadCharacterSetLine(std::bitset<256>& set, std::string_view line) {
  std::size_t cursor = 0;
  while (cursor < line.size()) set.set(ReadCharItem(line, cursor));
}

void ReadSectionLine(RuleTables& tables, Section section, std::string_view line,
                     std::vector<std::string_view>& markerFallbacks) {
  switch (section) {
    case Section::Markers: ReadMarkerLine(tables, line, markerFallbacks); break;
    case Section::Separators: ReadSeparatorLine(tables, line); break;
    case Section::Uppers: ReadUpperLine(tables, line); break;
    case Section::Substitutions: ReadSubstitutionLine(tables, line); break;
    case Section::Vowels: ReadCharacterSetLine(tables.vowelSet, line); break;
    case Section::Consonants: ReadCharacterSetLine(tables.consonantSet, line); break;
    case Section::Filters: tables.filterLines.emplace_back(line); break;
    case Section::Unrecognised: break;
  }
}

// The next piece of at most 127 bytes, ending after a line feed if one comes
// first, cut at its first CR, LF or NUL.
std::string_view NextLine(std::string_view contents, std::size_t& position) {
  std::size_t length = std::min(kLinePiece, contents.size() - position);
  const std::size_t lineFeed = contents.substr(position, length).find('\n');
  if (lineFeed != std::string_view::npos) length = lineFeed + 1;
  std::string_view piece = contents.substr(position, length);
  position += length;
  return piece.substr(0, piece.find_first_of(std::string_view("\r\n\0", 3)));
}

}  // namespace

unsigned char ReadCharItem(std::string_view line, std::size_t& cursor) {
  if (cursor >= line.size()) return 0;
  const auto first = static_cast<unsigned char>(line[cursor]);
  if (!IsDigit(first)) {
    ++cursor;
    return first;
  }
  unsigned value = 0;
  if (first == '0' && cursor + 1 < line.size() && line[cursor + 1] == 'x') {
    cursor += 2;
    for (int digits = 0; digits < 2 && cursor < line.size(); ++digits, ++cursor) {
      const int digit = LowerCaseHexDigitValue(static_cast<unsigned char>(line[cursor]));
      if (digit < 0) break;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    return static_cast<unsigned char>(value);
  }
  for (int digits = 0; digits < 3 && cursor < line.size(); ++digits, ++cursor) {
    const auto c = static_cast<unsigned char>(line[cursor]);
    if (!IsDigit(c)) break;
    value = value * 10 + (c - '0');
  }
  return static_cast<unsigned char>(value % 256);
}

void ResetRules(RuleTables& tables) { tables = RuleTables{}; }

std::vector<std::string_view> ReadRules(RuleTables& tables, std::string_view contents) {
  ResetRules(tables);
  std::vector<std::string_view> markerFallbacks;
  Section section = Section::Markers;
  std::size_t position = 0;
  while (position < contents.size()) {
    const std::string_view line = NextLine(contents, position);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      section = SectionOfHeader(line);
    } else {
      ReadSectionLine(tables, section, line, markerFallbacks);
    }
  }
  IndexSubstitutionPairs(tables);
  return markerFallbacks;
}

namespace {

// The markers that fell back to their defaults, or nothing when the file
// cannot be read.
std::optional<std::vector<std::string_view>> ReadRulesFile(RuleTables& tables, const std::string& path) {
  const std::optional<std::string> contents = ReadWholeFile(path);
  if (!contents) return std::nullopt;
  return ReadRules(tables, *contents);
}

}  // namespace

bool LoadRules(RuleTables& tables, const std::string& path) { return ReadRulesFile(tables, path).has_value(); }

bool LoadRules(RuleTables& tables, const std::string& path, const LanguageTables& language, MessageSink& sink) {
  const std::optional<std::vector<std::string_view>> fallbacks = ReadRulesFile(tables, path);
  if (!fallbacks) return false;
  if (!fallbacks->empty()) {
    std::string names;
    for (const std::string_view name : *fallbacks) names += (names.empty() ? "" : ", ") + std::string(name);
    sink.ShowWarning(path + "\n" +
                     language.TranslateText("Un marqueur de valeur 0 reprend sa valeur par d\xE9"
                                            "faut :") +
                     " " + names);
  }
  return true;
}

}  // namespace varlo
