#include "ui/platform/rtf_formatting.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/code_page_1252.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/ui_fonts.h"

namespace varlo {
namespace {

constexpr std::size_t kMaxWord = 32;
constexpr std::size_t kMaxDigits = 10;
constexpr double kTwipsPerPixel = 15;

enum class Destination { Text, FontTable, ColourTable, Skip };

struct Format {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int halfPoints = 24;
  int colour = 0;
  int font = -1;
  int vertical = 0;  // -1 subscript, 1 superscript
  int unicodeSkip = 1;
  Destination destination = Destination::Text;

  void ResetCharacter() {
    const Format plain;
    bold = plain.bold;
    italic = plain.italic;
    underline = plain.underline;
    strike = plain.strike;
    halfPoints = plain.halfPoints;
    colour = plain.colour;
    font = plain.font;
    vertical = plain.vertical;
  }
};

struct Paragraph {
  Qt::Alignment alignment = Qt::AlignLeft;
  int left = 0;  // twips
  int right = 0;
  int first = 0;
  int before = 0;
  int after = 0;
};

class FormattedReader {
 public:
  explicit FormattedReader(QTextDocument& document) : cursor_(&document) {
    document.clear();
    base_ = TextFont();
    colours_.push_back(QColor(Qt::black));
  }

  void Read(std::string_view rtf) {
    std::size_t i = 0;
    while (i < rtf.size()) {
      const char c = rtf[i++];
      switch (c) {
        case '{':
          Flush();
          stack_.push_back(format_);
          break;
        case '}':
          Flush();
          if (format_.destination == Destination::FontTable && !fontName_.empty()) EndFontName();
          if (!stack_.empty()) {
            format_ = stack_.back();
            stack_.pop_back();
          }
          break;
        case '\\': i = Control(rtf, i); break;
        case '\r':
        case '\n': break;
        default: Character(static_cast<unsigned char>(c)); break;
      }
    }
    Flush();
  }

 private:
  // The control word or symbol after a backslash at `i`; returns where the
  // text goes on.
  std::size_t Control(std::string_view rtf, std::size_t i) {
    if (i >= rtf.size()) return i;
    const char c = rtf[i];
    if (!IsLetter(c)) {
      ++i;
      switch (c) {
        case '\'': {
          const int high = i < rtf.size() ? HexValue(rtf[i]) : -1;
          const int low = i + 1 < rtf.size() ? HexValue(rtf[i + 1]) : -1;
          i = std::min(i + 2, rtf.size());
          if (high >= 0 && low >= 0) Character(static_cast<unsigned char>(high * 16 + low));
          break;
        }
        case '~': Character(0xA0); break;
        case '_': Character('-'); break;
        case '*': format_.destination = Destination::Skip; break;
        case '\r':
        case '\n': Word("par", false, 0); break;
        case '-': break;  // an optional hyphen
        default: Character(static_cast<unsigned char>(c)); break;
      }
      return i;
    }
    std::string word;
    while (i < rtf.size() && IsLetter(rtf[i])) {
      if (word.size() < kMaxWord) word += rtf[i];
      ++i;
    }
    bool negative = false;
    if (i < rtf.size() && rtf[i] == '-') {
      negative = true;
      ++i;
    }
    bool hasValue = false;
    std::int64_t value = 0;
    std::size_t digits = 0;
    while (i < rtf.size() && rtf[i] >= '0' && rtf[i] <= '9') {
      if (digits++ < kMaxDigits) value = value * 10 + (rtf[i] - '0');
      hasValue = true;
      ++i;
    }
    if (i < rtf.size() && rtf[i] == ' ') ++i;
    value = std::clamp<std::int64_t>(negative ? -value : value, INT32_MIN, INT32_MAX);
    // Binary data may hold braces and backslashes of its own.
    if (word == "bin") return i + static_cast<std::size_t>(std::clamp<std::int64_t>(value, 0, rtf.size() - i));
    Word(word, hasValue, static_cast<int>(value));
    return i;
  }

  void Word(const std::string& word, bool hasValue, int value) {
    const bool on = !hasValue || value != 0;
    if (format_.destination == Destination::Skip) return;
    if (format_.destination == Destination::ColourTable) {
      if (word == "red") pendingColour_.setRed(std::clamp(value, 0, 255));
      if (word == "green") pendingColour_.setGreen(std::clamp(value, 0, 255));
      if (word == "blue") pendingColour_.setBlue(std::clamp(value, 0, 255));
      return;
    }
    if (format_.destination == Destination::FontTable) {
      if (word == "f") fontNumber_ = value;
      return;
    }
    static const std::map<std::string, Destination, std::less<>> kDestinations = {
        {"fonttbl", Destination::FontTable}, {"colortbl", Destination::ColourTable},
        {"stylesheet", Destination::Skip},   {"info", Destination::Skip},
        {"pict", Destination::Skip},         {"object", Destination::Skip},
        {"header", Destination::Skip},       {"headerl", Destination::Skip},
        {"headerr", Destination::Skip},      {"headerf", Destination::Skip},
        {"footer", Destination::Skip},       {"footerl", Destination::Skip},
        {"footerr", Destination::Skip},      {"footerf", Destination::Skip},
        {"footnote", Destination::Skip},     {"fldinst", Destination::Skip},
        {"listtable", Destination::Skip},    {"listoverridetable", Destination::Skip},
        {"rsidtbl", Destination::Skip},      {"generator", Destination::Skip},
        {"xmlnstbl", Destination::Skip},     {"themedata", Destination::Skip},
        {"latentstyles", Destination::Skip}, {"datastore", Destination::Skip},
        {"colorschememapping", Destination::Skip},
    };
    if (const auto found = kDestinations.find(word); found != kDestinations.end()) {
      Flush();
      format_.destination = found->second;
      if (found->second == Destination::ColourTable) colours_.clear();
      return;
    }
    static const std::map<std::string, unsigned char, std::less<>> kCharacters = {
        {"emdash", 0x97}, {"endash", 0x96}, {"lquote", 0x91}, {"rquote", 0x92},
        {"ldblquote", 0x93}, {"rdblquote", 0x94}, {"bullet", 0x95}, {"tab", '\t'}, {"cell", '\t'},
    };
    if (const auto found = kCharacters.find(word); found != kCharacters.end()) {
      Character(found->second);
      return;
    }
    if (word == "par" || word == "row" || word == "sect" || word == "page") {
      Flush();
      cursor_.insertBlock(BlockFormat());
      return;
    }
    if (word == "line") {
      Unicode(QChar::LineSeparator);
      return;
    }
    if (word == "u") {
      Unicode(static_cast<char16_t>(value < 0 ? value + 65536 : value));
      skipping_ = format_.unicodeSkip;
      return;
    }
    Flush();
    if (CharacterWord(word, hasValue, value, on)) return;
    if (word == "pard") paragraph_ = Paragraph{};
    else if (word == "ql") paragraph_.alignment = Qt::AlignLeft;
    else if (word == "qc") paragraph_.alignment = Qt::AlignHCenter;
    else if (word == "qr") paragraph_.alignment = Qt::AlignRight;
    else if (word == "qj") paragraph_.alignment = Qt::AlignJustify;
    else if (word == "li") paragraph_.left = value;
    else if (word == "ri") paragraph_.right = value;
    else if (word == "fi") paragraph_.first = value;
    else if (word == "sb") paragraph_.before = value;
    else if (word == "sa") paragraph_.after = value;
    else return;
    cursor_.setBlockFormat(BlockFormat());
  }

  // A word that changes the character format; false for any other.
  bool CharacterWord(const std::string& word, bool hasValue, int value, bool on) {
    if (word == "uc") format_.unicodeSkip = std::clamp(value, 0, 16);
    else if (word == "plain") format_.ResetCharacter();
    else if (word == "b") format_.bold = on;
    else if (word == "i") format_.italic = on;
    else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "ulth") format_.underline = on;
    else if (word == "ulnone") format_.underline = false;
    else if (word == "strike") format_.strike = on;
    else if (word == "fs" && hasValue) format_.halfPoints = std::clamp(value, 2, 400);
    else if (word == "cf") format_.colour = std::max(0, value);
    else if (word == "f") format_.font = value;
    else if (word == "super") format_.vertical = 1;
    else if (word == "sub") format_.vertical = -1;
    else if (word == "nosupersub") format_.vertical = 0;
    else return false;
    return true;
  }

  void Character(unsigned char byte) {
    if (skipping_ > 0) {
      --skipping_;
      return;
    }
    switch (format_.destination) {
      case Destination::Skip: return;
      case Destination::ColourTable:
        if (byte == ';') {
          colours_.push_back(pendingColour_);
          pendingColour_ = QColor(Qt::black);
        }
        return;
      case Destination::FontTable:
        if (byte == ';') {
          EndFontName();
        } else {
          fontName_ += static_cast<char>(byte);
        }
        return;
      case Destination::Text: Unicode(static_cast<char16_t>(cp1252::ToUnicode(byte))); return;
    }
  }

  void Unicode(char16_t character) {
    if (format_.destination != Destination::Text) return;
    run_ += QChar(character);
  }

  void EndFontName() {
    fonts_[fontNumber_] = ToQString(fontName_).trimmed();
    fontName_.clear();
  }

  // Writes the text gathered in the present character format.
  void Flush() {
    if (run_.isEmpty()) return;
    QTextCharFormat look;
    QFont font = base_;
    if (const auto found = fonts_.find(format_.font); found != fonts_.end() && !found->second.isEmpty()) {
      font.setFamilies({found->second, base_.family()});
    }
    font.setPointSizeF(format_.halfPoints / 2.0);
    font.setBold(format_.bold);
    font.setItalic(format_.italic);
    font.setUnderline(format_.underline);
    font.setStrikeOut(format_.strike);
    look.setFont(font);
    if (format_.colour > 0 && format_.colour < static_cast<int>(colours_.size())) {
      look.setForeground(colours_[format_.colour]);
    }
    if (format_.vertical != 0) {
      look.setVerticalAlignment(format_.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                     : QTextCharFormat::AlignSubScript);
    }
    cursor_.insertText(run_, look);
    run_.clear();
  }

  [[nodiscard]] QTextBlockFormat BlockFormat() const {
    QTextBlockFormat block;
    block.setAlignment(paragraph_.alignment);
    block.setLeftMargin(paragraph_.left / kTwipsPerPixel);
    block.setRightMargin(paragraph_.right / kTwipsPerPixel);
    block.setTextIndent(paragraph_.first / kTwipsPerPixel);
    block.setTopMargin(paragraph_.before / kTwipsPerPixel);
    block.setBottomMargin(paragraph_.after / kTwipsPerPixel);
    return block;
  }

  static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  QTextCursor cursor_;
  QFont base_;
  Format format_;
  std::vector<Format> stack_;
  Paragraph paragraph_;
  QString run_;
  int skipping_ = 0;
  std::vector<QColor> colours_;
  QColor pendingColour_{Qt::black};
  std::map<int, QString> fonts_;
  int fontNumber_ = 0;
  std::string fontName_;
};

}  // namespace

bool IsRtf(std::string_view bytes) { return bytes.starts_with("{\\rtf"); }

void ReadFormattedRtf(std::string_view rtf, QTextDocument& document) { FormattedReader(document).Read(rtf); }

}  // namespace varlo
