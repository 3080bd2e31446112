#include "document/rtf_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>

#include "base/byte_classes.h"
#include "document/rtf_document.h"
#include "document/view_positions.h"

namespace varlo {
namespace {

constexpr std::size_t kChunkSize = 4096;

enum class Keyword : unsigned char {
  Rtf, ParagraphBreak, LineBreak, Tab, Endash, Footnote, Skip, Picture,
  PictKind, PictWidth, PictHeight, PictNotKept,
};

struct KeywordEntry {
  std::string_view name;
  Keyword keyword;
};

constexpr KeywordEntry kKeywords[] = {
    {"rtf", Keyword::Rtf},
    {"par", Keyword::ParagraphBreak},
    {"sect", Keyword::ParagraphBreak},
    {"row", Keyword::ParagraphBreak},
    {"line", Keyword::LineBreak},
    {"tab", Keyword::Tab},
    {"cell", Keyword::Tab},
    {"endash", Keyword::Endash},
    {"footnote", Keyword::Footnote},
    {"header", Keyword::Skip},
    {"footerf", Keyword::Skip},
    {"footer", Keyword::Skip},
    {"info", Keyword::Skip},
    {"fonttbl", Keyword::Skip},
    {"stylesheet", Keyword::Skip},
    {"colortbl", Keyword::Skip},
    {"pict", Keyword::Picture},
    {"wmetafile", Keyword::PictKind},
    {"picw", Keyword::PictWidth},
    {"pich", Keyword::PictHeight},
    {"emfblip", Keyword::PictNotKept},
    {"pngblip", Keyword::PictNotKept},
    {"jpegblip", Keyword::PictNotKept},
    {"shppict", Keyword::PictNotKept},
    {"nonshppict", Keyword::PictNotKept},
    {"macpict", Keyword::PictNotKept},
    {"pmmetafile", Keyword::PictNotKept},
    {"dibitmap", Keyword::PictNotKept},
    {"wbitmap", Keyword::PictNotKept},
};

const KeywordEntry* FindKeyword(std::string_view word) {
  for (const KeywordEntry& entry : kKeywords) {
    if (entry.name.size() == word.size() && entry.name == word) return &entry;
  }
  return nullptr;
}

constexpr bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Bytes that end a run of footnote or picture text: what the state machine
// must see itself.
constexpr std::array<bool, 256> kBufferRunStops = [] {
  std::array<bool, 256> stops{};
  for (const unsigned char c : {'\\', '{', '}', '\n', '\r', '\0'}) stops[c] = true;
  return stops;
}();

// HexDigitValue of every byte, and a value that keeps any escape holding a
// byte that is no hex digit negative.
constexpr std::array<int, 256> kHexValue = [] {
  std::array<int, 256> values{};
  for (int c = 0; c < 256; ++c) {
    const int digit = HexDigitValue(static_cast<unsigned char>(c));
    values[c] = digit >= 0 ? digit : -4096;
  }
  return values;
}();

}  // namespace

RtfReader::RtfReader(cRtf& document, const MarkerChars& markers, std::size_t sizeHint)
    : doc_(document), markers_(markers) {
  for (std::size_t c = 0; c < 256; ++c) special_[c] = kBufferRunStops[c] ? 1 : 0;
  for (const unsigned char c : {static_cast<unsigned char>('='), markers.page, markers.recto,
                                markers.verso, markers.glyph}) {
    special_[c] = 1;
  }
  doc_.text = {};
  doc_.marks = cMarkList();
  doc_.notes = cNoteList();
  doc_.lines.Clear();
  // No byte of the input yields more than one byte of text; the end adds one.
  if (sizeHint > 0) doc_.text.reserve(sizeHint + 1);
}

void RtfReader::Read(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t left = bytes.size();
  while (left > 0 && !stopped_) {
    const std::size_t n = std::min(left, kChunkSize);
    // A chunk adds at most a few view positions per byte; stop while every
    // position still fits.
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (viewPos_ > kMax - static_cast<std::int32_t>(4 * n + 16)) {
      stopped_ = true;
      break;
    }
    ReadChunk(p, n);
    p += n;
    left -= n;
  }
}

void RtfReader::ReadChunk(const unsigned char* p, std::size_t n) {
  std::size_t i = 0;
  while (i < n) {
    // Runs that need no decision byte by byte are taken whole.
    switch (state_) {
      case State::Text:
        if (group_.skip) {
          while (i < n && p[i] != '{' && p[i] != '}') ++i;
        } else if (group_.picture || group_.footnote) {
          const std::size_t from = i;
          while (i < n && !kBufferRunStops[p[i]]) ++i;
          (group_.picture ? pictData_ : noteData_).append(reinterpret_cast<const char*>(p + from), i - from);
        } else if (pageCount_ > 0) {
          i = ReadTextRun(p, i, n);
        }
        break;
      case State::ControlWord:
        for (; i < n && IsLetter(p[i]); ++i) {
          if (wordLength_ < kMaxKept) word_[wordLength_++] = static_cast<char>(p[i]);
        }
        break;
      default:
        break;
    }
    if (i == n) break;
    const unsigned char c = p[i++];
    if (c == '\r') continue;
    switch (state_) {
      case State::Text: TextByte(c); break;
      case State::Escape: EscapeByte(c); break;
      case State::ControlWord: ControlWordByte(c); break;
      case State::Parameter: ParameterByte(c); break;
      case State::HexEscape: HexEscapeByte(c); break;
      case State::DecimalEscape: DecimalEscapeByte(c); break;
    }
  }
}

std::size_t RtfReader::ReadTextRun(const unsigned char* p, std::size_t i, std::size_t n) {
  // No byte taken here yields more than one byte of text, so once the rest
  // of the chunk fits in the output buffer nothing needs checking.
  static_assert(kOutSize >= static_cast<int>(kChunkSize));
  if (static_cast<std::size_t>(outCount_) + (n - i) > static_cast<std::size_t>(kOutSize)) FlushText();
  char* const first = out_ + outCount_;
  char* out = first;
  const unsigned char* q = p + i;
  const unsigned char* const end = p + n;
  for (;;) {
    // Eight bytes at a time: all eight are copied, and only those before the
    // first special one kept. The copy stays inside the buffer, since the
    // text written never runs ahead of the bytes read.
    while (end - q >= 8) {
      std::uint64_t found = 0;
      for (int k = 0; k < 8; ++k) found |= static_cast<std::uint64_t>(special_[q[k]]) << (8 * k);
      std::memcpy(out, q, 8);
      if (found != 0) {
        const int kept = std::countr_zero(found) / 8;
        out += kept;
        q += kept;
        break;
      }
      out += 8;
      q += 8;
    }
    while (q < end && special_[*q] == 0) *out++ = static_cast<char>(*q++);
    // A hex escape whole in this chunk that yields an ordinary character is
    // what the state machine would make of it, taken in one step.
    if (end - q < 4 || q[0] != '\\' || q[1] != '\'') break;
    const int value = kHexValue[q[2]] * 16 + kHexValue[q[3]];
    if (value < 0 || special_[value] != 0) break;
    *out++ = static_cast<char>(value);
    q += 4;
  }
  // Each text byte made here has a view width of 1.
  outCount_ = static_cast<int>(out - out_);
  viewPos_ += static_cast<std::int32_t>(out - first);
  return static_cast<std::size_t>(q - p);
}

void RtfReader::PutByte(unsigned char c) {
  if (outCount_ == kOutSize) FlushText();
  out_[outCount_++] = static_cast<char>(c);
}

void RtfReader::FlushText() {
  doc_.text.append(out_, static_cast<std::size_t>(outCount_));
  outCount_ = 0;
}

void RtfReader::HexEscapeByte(unsigned char c) {
  param_[paramLength_++] = static_cast<char>(c);
  if (paramLength_ < 2) return;
  state_ = State::Text;
  const int high = HexDigitValue(static_cast<unsigned char>(param_[0]));
  const int low = HexDigitValue(static_cast<unsigned char>(param_[1]));
  if (high < 0 || low < 0) return;
  TextByte(static_cast<unsigned char>(high * 16 + low));
}

void RtfReader::DecimalEscapeByte(unsigned char c) {
  if (c != '>') {
    if (paramLength_ < kMaxKept) param_[paramLength_++] = static_cast<char>(c);
    return;
  }
  state_ = State::Text;
  // The low byte of the number, computed modulo 2^32 so that no length of
  // digits overflows.
  const std::string_view kept(param_, static_cast<std::size_t>(paramLength_));
  const bool negative = !kept.empty() && kept[0] == '-';
  std::uint32_t value = 0;
  for (std::size_t k = negative ? 1 : 0; k < kept.size() && IsDigit(kept[k]); ++k) {
    value = value * 10 + static_cast<std::uint32_t>(kept[k] - '0');
  }
  if (negative) value = 0u - value;
  TextByte(static_cast<unsigned char>(value & 0xFF));
}

void RtfReader::ControlWordByte(unsigned char c) {
  if (IsLetter(c)) {
    if (wordLength_ < kMaxKept) word_[wordLength_++] = static_cast<char>(c);
    return;
  }
  state_ = State::Parameter;
  paramLength_ = 0;
  ParameterByte(c);
}

void RtfReader::ParameterByte(unsigned char c) {
  if (IsDigit(c) || (c == '-' && paramLength_ == 0)) {
    if (paramLength_ < kMaxKept) param_[paramLength_++] = static_cast<char>(c);
    return;
  }
  state_ = State::Text;
  CarryOutControlWord();
  // The blank that ends a control word belongs to it, even when the word
  // has just opened a skipped group.
  if (c == ' ') return;
  TextByte(c);
}

void RtfReader::EscapeByte(unsigned char c) {
  if (c >= 'a' && c <= 'z') {
    state_ = State::ControlWord;
    word_[0] = static_cast<char>(c);
    wordLength_ = 1;
    return;
  }
  state_ = State::Text;
  switch (c) {
    case '\'':
      state_ = State::HexEscape;
      paramLength_ = 0;
      return;
    case '<':
      state_ = State::DecimalEscape;
      paramLength_ = 0;
      return;
    case '*':
      group_.skip = true;
      return;
    case '_':
      LiteralByte('-');
      return;
    case '~':
      LiteralByte(' ');
      return;
    default:
      LiteralByte(c);
      return;
  }
}

void RtfReader::TextByte(unsigned char c) {
  if (c == '{') {
    OpenGroup();
    return;
  }
  if (c == '}') {
    CloseGroup();
    return;
  }
  if (group_.skip) return;
  if (c == '\\') {
    state_ = State::Escape;
    wordLength_ = 0;
    return;
  }
  LiteralByte(c);
}

void RtfReader::LiteralByte(unsigned char c) {
  if (c == '\0' || c == '\r') return;
  if (c == '\n' && rtfMode_) return;
  if (group_.picture) {
    pictData_ += static_cast<char>(c);
    return;
  }
  if (group_.footnote) {
    noteData_ += static_cast<char>(c);
    return;
  }
  if (c == '\n') {
    ParagraphBreak();
    return;
  }
  if (c == markers_.glyph) {
    AddMark(MarkGlyph, ++glyphCount_, SideNone);
  } else if (c == markers_.page) {
    AddMark(MarkPage, ++pageCount_, 0);
  } else if (c == markers_.verso) {
    if (!recto_) ++folioCount_;
    recto_ = false;
    AddMark(MarkFolio, folioCount_, SideVerso);
  } else if (c == '=' || c == markers_.recto) {
    recto_ = true;
    AddMark(MarkFolio, ++folioCount_, SideRecto);
  }
  // The document's first character opens page 1, unless it is a page marker.
  if (pageCount_ == 0) AddMark(MarkPage, ++pageCount_, 0);
  AppendToText(c);
}

void RtfReader::OpenGroup() { stack_.push_back(group_); }

void RtfReader::CloseGroup() {
  if (stack_.empty()) return;
  const GroupState closed = group_;
  group_ = stack_.back();
  stack_.pop_back();
  if (closed.footnote && !group_.footnote) {
    doc_.notes.push_back({std::move(noteData_), pageCount_});
    noteData_.clear();
  }
  if (closed.picture && !group_.picture) EndPicture();
}

void RtfReader::EndPicture() {
  // The glyph marker just before the picture, if there is one; the page 1
  // mark may share its position.
  cMark* glyph = nullptr;
  for (auto it = doc_.marks.rbegin(); it != doc_.marks.rend() && it->pos == viewPos_ - 1; ++it) {
    if (it->kind == MarkGlyph) {
      glyph = &*it;
      break;
    }
  }
  if (glyph == nullptr) {
    AddMark(MarkGlyph, ++glyphCount_, SideNone);
    AppendToText(markers_.glyph);
    glyph = &doc_.marks.back();
  }
  if (pictKind_ != -1) glyph->picture = std::make_unique<cPict>(pictKind_, pictWidth_, pictHeight_, pictData_);
  pictData_.clear();
}

void RtfReader::CarryOutControlWord() {
  const KeywordEntry* entry = FindKeyword(std::string_view(word_, static_cast<std::size_t>(wordLength_)));
  if (entry == nullptr) return;
  switch (entry->keyword) {
    case Keyword::Rtf:
      rtfMode_ = true;
      break;
    case Keyword::ParagraphBreak:
      ParagraphBreak();
      break;
    case Keyword::LineBreak:
      LineBreak();
      break;
    case Keyword::Tab:
      AppendCharacter('\t');
      break;
    case Keyword::Endash:
      AppendCharacter('-');
      break;
    case Keyword::Footnote:
      noteData_.clear();
      group_.footnote = true;
      AppendToText(markers_.note);
      break;
    case Keyword::Skip:
      group_.skip = true;
      break;
    case Keyword::Picture:
      group_.picture = true;
      pictData_.clear();
      break;
    case Keyword::PictKind:
      pictKind_ = ParameterValue();
      break;
    case Keyword::PictWidth:
      pictWidth_ = ParameterValue();
      break;
    case Keyword::PictHeight:
      pictHeight_ = ParameterValue();
      break;
    case Keyword::PictNotKept:
      pictKind_ = -1;
      break;
  }
}

std::int32_t RtfReader::ParameterValue() const {
  const std::string_view kept(param_, static_cast<std::size_t>(paramLength_));
  const bool negative = !kept.empty() && kept[0] == '-';
  constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (std::size_t k = negative ? 1 : 0; k < kept.size(); ++k) {
    value = std::min(value * 10 + (kept[k] - '0'), kLimit + 1);
  }
  if (negative) return static_cast<std::int32_t>(-value);
  return static_cast<std::int32_t>(std::min(value, kLimit));
}

void RtfReader::ParagraphBreak() {
  if (group_.footnote) {
    noteData_ += '\n';
    return;
  }
  doc_.lines.Add(lineStart_, viewPos_ - lineStart_);
  lineStart_ = viewPos_ + 2;
  AppendToText('\n');
}

void RtfReader::LineBreak() {
  if (group_.footnote) {
    noteData_ += '\n';
    return;
  }
  AppendToText('\r');
}

void RtfReader::AppendCharacter(unsigned char c) {
  if (group_.footnote) {
    noteData_ += static_cast<char>(c);
    return;
  }
  AppendToText(c);
}

void RtfReader::AddMark(int kind, int number, int side) {
  doc_.marks.push_back({viewPos_, kind, number, side, nullptr});
}

void RtfReader::AppendToText(unsigned char c) {
  PutByte(c);
  viewPos_ += ViewWidth(c);
}

void RtfReader::Finish() {
  if (finished_) return;
  finished_ = true;
  stopped_ = true;
  if (lineStart_ < viewPos_) doc_.lines.Add(lineStart_, viewPos_ - lineStart_);
  if (!doc_.text.empty() || outCount_ > 0) ParagraphBreak();
  FlushText();
  stack_ = {};
  noteData_ = {};
  pictData_ = {};
}

void ReadDocument(cRtf& document, std::string_view bytes, const MarkerChars& markers) {
  RtfReader reader(document, markers, bytes.size());
  reader.Read(bytes);
  reader.Finish();
}

}  // namespace varlo
