/*
 * Turns RTF or plain text into a document's text, marks, notes, pictures and line table. Read
 * feeds chunks to the tokenizer, which calls back for braces, control words and text. The current
 * group state decides whether a byte lands in the picture, the property name, the footnote or the
 * document. Document text gathers in a fixed buffer, while a running view position places marks
 * and lines, so the two have to advance together. Finish closes the last line and empties the
 * buffer; until then the document's text is incomplete. The entry points at the end try the
 * plain-text reader first and fall back to this machine.
 */
#include "document/rtf_reader.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include "base/code_page_1252.h"
#include "document/plain_text_reader.h"
#include "document/rtf_document.h"
#include "document/text_fill.h"
#include "document/unicode_fallback.h"
#include "document/view_positions.h"

namespace varlo {
namespace {

// Also sets how often Read checks the view position, as the check is made once per chunk.
constexpr std::size_t kChunkSize = 4096;

}  // namespace

enum class RtfReader::Keyword : unsigned char {
  None,
  Rtf,
  ParagraphBreak,
  LineBreak,
  Tab,
  Character,
  Symbol,
  Footnote,
  Skip,
  Picture,
  PictMetafile,
  PictPng,
  PictJpeg,
  PictNotKept,
  PictWidth,
  PictHeight,
  PictWidthGoal,
  PictHeightGoal,
  Unicode,
  UnicodeSkip,
  Properties,
  PropertyName,
  PropertyValue,
};

struct RtfReader::KeywordEntry {
  std::string_view name;
  Keyword keyword;
  // The character a Character or Symbol keyword gives.
  unsigned char character = 0;
  // Read, not skipped, after \*.
  bool starredKnown = false;
  // Carried out inside a shape's properties.
  bool inProperties = false;
};

namespace {

using Keyword = RtfReader::Keyword;
using KeywordEntry = RtfReader::KeywordEntry;

// The first matching row wins, which matters for \shppict: a plain word takes its first row, while
// a starred one passes over that row and reaches the second. Words valid inside \shpinst or
// \nesttableprops need the last flag, or ControlWord ignores them there.
constexpr KeywordEntry kKeywords[] = {
    {"rtf", Keyword::Rtf},
    {"par", Keyword::ParagraphBreak},
    {"sect", Keyword::ParagraphBreak},
    {"row", Keyword::ParagraphBreak},
    {"nestrow", Keyword::ParagraphBreak, 0, false, true},
    {"line", Keyword::LineBreak},
    {"tab", Keyword::Tab},
    {"cell", Keyword::Tab},
    {"nestcell", Keyword::Tab},
    {"endash", Keyword::Character, '-'},
    {"emdash", Keyword::Symbol, 0x97},
    {"bullet", Keyword::Symbol, 0x95},
    {"lquote", Keyword::Symbol, 0x91},
    {"rquote", Keyword::Symbol, 0x92},
    {"ldblquote", Keyword::Symbol, 0x93},
    {"rdblquote", Keyword::Symbol, 0x94},
    {"u", Keyword::Unicode},
    {"uc", Keyword::UnicodeSkip},
    {"footnote", Keyword::Footnote, 0, true},
    {"fldrslt", Keyword::None, 0, true},
    {"header", Keyword::Skip},
    {"headerf", Keyword::Skip},
    {"headerl", Keyword::Skip},
    {"headerr", Keyword::Skip},
    {"footer", Keyword::Skip},
    {"footerf", Keyword::Skip},
    {"footerl", Keyword::Skip},
    {"footerr", Keyword::Skip},
    {"info", Keyword::Skip},
    {"fonttbl", Keyword::Skip},
    {"stylesheet", Keyword::Skip},
    {"colortbl", Keyword::Skip},
    {"nonesttables", Keyword::Skip},
    {"shpinst", Keyword::Properties, 0, true},
    {"nesttableprops", Keyword::Properties, 0, true},
    {"sn", Keyword::PropertyName, 0, false, true},
    {"sv", Keyword::PropertyValue, 0, false, true},
    {"pict", Keyword::Picture, 0, false, true},
    {"wmetafile", Keyword::PictMetafile, 0, false, true},
    {"pngblip", Keyword::PictPng, 0, false, true},
    {"jpegblip", Keyword::PictJpeg, 0, false, true},
    {"picw", Keyword::PictWidth, 0, false, true},
    {"pich", Keyword::PictHeight, 0, false, true},
    {"picwgoal", Keyword::PictWidthGoal, 0, false, true},
    {"pichgoal", Keyword::PictHeightGoal, 0, false, true},
    {"emfblip", Keyword::PictNotKept, 0, false, true},
    // Plain, \shppict only makes the picture kind not kept, as ever;
    // starred, it is entered for the picture it holds.
    {"shppict", Keyword::PictNotKept},
    {"shppict", Keyword::None, 0, true},
    {"nonshppict", Keyword::PictNotKept},
    {"macpict", Keyword::PictNotKept, 0, false, true},
    {"pmmetafile", Keyword::PictNotKept, 0, false, true},
    {"dibitmap", Keyword::PictNotKept, 0, false, true},
    {"wbitmap", Keyword::PictNotKept, 0, false, true},
};

// Does nothing when plain. As starredKnown is false, a starred word that ends here makes its group
// skipped.
constexpr KeywordEntry kUnknown{"", Keyword::None};

// Comparing length and first letter rejects most rows before the full comparison. Reading word[0]
// needs no check for an empty word, because the lengths are already equal and no row has an empty
// name.
const KeywordEntry& FindKeyword(std::string_view word, bool starred) {
  for (const KeywordEntry& entry : kKeywords) {
    if (entry.name.size() == word.size() && entry.name[0] == word[0] && entry.name == word &&
        (!starred || entry.starredKnown)) {
      return entry;
    }
  }
  return kUnknown;
}

// The shape property whose value is the shape's picture.
constexpr std::string_view kPictureProperty = "pib";

// Bytes that end a run of footnote or picture text: what the reader must
// see itself.
constexpr simd::ByteSet kBufferRunStops = RtfRunStops(std::string_view("\n\0", 2));

}  // namespace

// Text copies runs without consulting counter_, so a byte that the counter has to see must be a
// stop here; it then arrives singly through Character and LiteralByte.
simd::ByteSet TextRunStops(const MarkerChars& markers) {
  simd::ByteSet stops = kBufferRunStops;
  for (const unsigned char c :
       {static_cast<unsigned char>('='), markers.page, markers.recto, markers.verso, markers.glyph}) {
    stops.Add(c);
  }
  return stops;
}

RtfReader::RtfReader(cRtf& document, const MarkerChars& markers, std::size_t sizeHint)
    : doc_(document), markers_(markers), textStops_(TextRunStops(markers)), counter_(markers) {
  doc_.text = {};
  doc_.marks = cMarkList();
  doc_.notes = cNoteList();
  doc_.lines.Clear();
  // No byte of the input yields more than one byte of text; the end adds one.
  if (sizeHint > 0) ReserveText(doc_.text, sizeHint + 1);
}

void RtfReader::Read(std::string_view bytes) {
  while (!bytes.empty() && !stopped_) {
    const std::size_t n = std::min(bytes.size(), kChunkSize);
    // A chunk adds at most a few view positions per byte; stop while every
    // position still fits.
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // For a full chunk the margin is 4 * 4096 + 16 = 16400, so reading stops once viewPos_ exceeds
    // 2147467247. Subtracting from the maximum, instead of adding to viewPos_, keeps the test
    // itself from overflowing.
    if (viewPos_ > kMax - static_cast<std::int32_t>(4 * n + 16)) {
      stopped_ = true;
      break;
    }
    // An escape or control word cut by the chunk's end carries on in the next call, since
    // tokenizer_ keeps its state.
    tokenizer_.Feed(bytes.substr(0, n), *this);
    bytes.remove_prefix(n);
  }
}

const simd::ByteSet* RtfReader::RunStops() const {
  // No run: each byte goes through Character.
  if (fallbackLeft_ > 0) return nullptr;
  // The picture flag comes before the properties test because a \pict inside \shpinst has both
  // set, and its hex text must still get through.
  if (group_.picture || group_.footnote) return &kBufferRunStops;
  if (group_.properties || group_.propertyName) return nullptr;
  // The document's first character opens page 1: it goes through
  // LiteralByte.
  return counter_.pages() > 0 ? &textStops_ : nullptr;
}

void RtfReader::Text(std::string_view run) {
  if (group_.picture) {
    pictData_.append(run);
  } else if (group_.footnote) {
    noteData_.append(run);
  } else {
    // Each text byte of a run has a view width of 1.
    viewPos_ += static_cast<std::int32_t>(run.size());
    if (run.size() <= static_cast<std::size_t>(kOutSize - outCount_)) {
      std::memcpy(out_ + outCount_, run.data(), run.size());
      outCount_ += static_cast<int>(run.size());
      return;
    }
    // Fills the buffer, flushes and goes on. With 4000 bytes waiting and a run of 4096, 96 bytes
    // go in first, and the other 4000 after the flush.
    for (std::size_t taken = 0; taken < run.size();) {
      if (outCount_ == kOutSize) FlushText();
      const std::size_t n = std::min(run.size() - taken, static_cast<std::size_t>(kOutSize - outCount_));
      std::copy_n(run.data() + taken, n, out_ + outCount_);
      outCount_ += static_cast<int>(n);
      taken += n;
    }
  }
}

void RtfReader::Character(unsigned char c) {
  if (TakeFallback()) return;
  LiteralByte(c);
}

void RtfReader::ControlSymbol(unsigned char c) {
  if (TakeFallback()) return;
  switch (c) {
    // Reached when no control word followed the \*, so the destination is unknown and the rest of
    // the group is passed over.
    case '*': group_.skip = true; return;
    case '_': LiteralByte('-'); return;
    case '~': LiteralByte(' '); return;
    default: LiteralByte(c); return;
  }
}

bool RtfReader::TakeFallback() {
  if (fallbackLeft_ == 0) return false;
  --fallbackLeft_;
  return true;
}

// Binary data is rewritten as hex digits, so pictData_ has one form whichever way the picture was
// stored: byte 0xA5 becomes "a5".
void RtfReader::Binary(std::string_view bytes) {
  if (!group_.picture) return;
  static constexpr char kDigits[] = "0123456789abcdef";
  for (const char b : bytes) {
    const auto byte = static_cast<unsigned char>(b);
    pictData_ += kDigits[byte >> 4];
    pictData_ += kDigits[byte & 15];
  }
}

// Flushes before storing, not after, so a full buffer can remain between calls; Finish has to
// flush once more.
void RtfReader::PutByte(unsigned char c) {
  if (outCount_ == kOutSize) FlushText();
  out_[outCount_++] = static_cast<char>(c);
}

void RtfReader::FlushText() {
  doc_.text.append(out_, static_cast<std::size_t>(outCount_));
  outCount_ = 0;
}

void RtfReader::LiteralByte(unsigned char c) {
  // Comes ahead of the tests for the group, so that neither byte gets into a picture, a property
  // name or a note from here either.
  if (c == '\0' || c == '\r') return;
  if (c == '\n' && rtfMode_) return;
  if (group_.picture) {
    pictData_ += static_cast<char>(c);
    return;
  }
  // A \sn group inside \shpinst has both flags set, so the name must be gathered before the
  // properties test drops the byte.
  if (group_.propertyName) {
    propertyName_ += static_cast<char>(c);
    return;
  }
  if (group_.properties) return;
  if (group_.footnote) {
    noteData_ += static_cast<char>(c);
    return;
  }
  if (c == '\n') {
    ParagraphBreak();
    return;
  }
  counter_.TextByte(c, viewPos_, doc_.marks);
  AppendToText(c);
}

void RtfReader::OpenGroup() {
  fallbackLeft_ = 0;
  // The new group starts as a copy of the outer one, so text in {\b ...} within a footnote still
  // belongs to the note. The tokenizer reports braces in skipped groups too, which keeps the stack
  // in step.
  stack_.push_back(group_);
}

void RtfReader::CloseGroup() {
  fallbackLeft_ = 0;
  if (stack_.empty()) return;
  const GroupState closed = group_;
  group_ = stack_.back();
  stack_.pop_back();
  // Compares the closed group with the restored one, so the note is stored when its outermost
  // group closes, not at an inner brace. The note is given the page count at that moment.
  if (closed.footnote && !group_.footnote) {
    doc_.notes.push_back({std::move(noteData_), counter_.pages()});
    noteData_.clear();
  }
  if (closed.picture && !group_.picture) EndPicture();
}

void RtfReader::EndPicture() {
  // The glyph marker just before the picture, if there is one; the page 1
  // mark may share its position.
  std::size_t glyph = doc_.marks.GlyphEndingAt(viewPos_ - 1);
  if (glyph == cMarkList::npos) {
    // The mark must be made before the marker is appended, while viewPos_ is still the marker's
    // own position. The index taken below relies on the new glyph mark being last in the list.
    counter_.NewGlyph(viewPos_, doc_.marks);
    AppendToText(markers_.glyph);
    glyph = doc_.marks.size() - 1;
  }
  if (pict_.format != PictFormat::NotKept) {
    auto picture = std::make_unique<cPict>(pict_, pictData_);
    // A picture that is not kept leaves the mark as it was, with the picture it may already have.
    if (picture->kept()) doc_.marks.SetPicture(glyph, std::move(picture));
  }
  pictData_.clear();
}

void RtfReader::ControlWord(const RtfControlWord& word) {
  // Counts the word before looking it up: as a fallback, even a \par or \footnote has no effect.
  if (TakeFallback()) return;
  const KeywordEntry& entry = FindKeyword(word.name, word.starred);
  if (word.starred && !entry.starredKnown) {
    group_.skip = true;
    return;
  }
  if ((group_.properties || group_.propertyName) && !entry.inProperties) return;
  CarryOutControlWord(entry, word);
}

void RtfReader::CarryOutControlWord(const KeywordEntry& entry, const RtfControlWord& word) {
  switch (entry.keyword) {
    case Keyword::None: break;
    case Keyword::Rtf: rtfMode_ = true; break;
    case Keyword::ParagraphBreak: ParagraphBreak(); break;
    case Keyword::LineBreak: LineBreak(); break;
    case Keyword::Tab: AppendCharacter('\t'); break;
    case Keyword::Character: AppendCharacter(entry.character); break;
    // A symbol is a character of the text, as if it stood in the file.
    case Keyword::Symbol: LiteralByte(entry.character); break;
    case Keyword::Footnote:
      // A footnote inside a footnote is part of it: one note, one anchor.
      if (group_.footnote) break;
      noteData_.clear();
      group_.footnote = true;
      // Written with AppendToText because the footnote flag is already set: AppendCharacter would
      // put the anchor into the note itself.
      AppendToText(markers_.note);
      break;
    case Keyword::Skip: group_.skip = true; break;
    case Keyword::Picture:
      group_.picture = true;
      pict_.widthGoal = 0;
      pict_.heightGoal = 0;
      pictData_.clear();
      break;
    case Keyword::PictMetafile:
      pict_.format = PictFormat::Metafile;
      pict_.kind = word.value;
      break;
    case Keyword::PictPng: pict_.format = PictFormat::Png; break;
    case Keyword::PictJpeg: pict_.format = PictFormat::Jpeg; break;
    case Keyword::PictNotKept: pict_.format = PictFormat::NotKept; break;
    case Keyword::PictWidth: pict_.width = word.value; break;
    case Keyword::PictHeight: pict_.height = word.value; break;
    case Keyword::PictWidthGoal: pict_.widthGoal = word.value; break;
    case Keyword::PictHeightGoal: pict_.heightGoal = word.value; break;
    case Keyword::Unicode:
      if (word.hasValue) UnicodeCharacter(word.value);
      break;
    // A negative count must not get through: TakeFallback stops only at zero and would go on
    // swallowing input.
    case Keyword::UnicodeSkip: group_.unicodeSkip = std::max(0, word.value); break;
    case Keyword::Properties: group_.properties = true; break;
    case Keyword::PropertyName:
      group_.propertyName = true;
      propertyName_.clear();
      break;
    case Keyword::PropertyValue:
      // Depends on the \sn group having come before the value, since propertyName_ outlives that
      // group.
      if (propertyName_ != kPictureProperty) group_.skip = true;
      break;
  }
}

void RtfReader::UnicodeCharacter(std::int32_t value) {
  const auto character = static_cast<char32_t>(value < 0 ? value + 65536 : value);
  const std::optional<unsigned char> byte = cp1252::FromUnicode(character);
  const std::optional<unsigned char> letter = NearestCodePageLetter(character);
  if (byte || letter) {
    LiteralByte(byte ? *byte : *letter);
  } else if (group_.unicodeSkip == 0) {
    LiteralByte('?');
  } else {
    // The fallback characters stand for it.
    return;
  }
  fallbackLeft_ = group_.unicodeSkip;
}

void RtfReader::ParagraphBreak() {
  if (group_.footnote) {
    noteData_ += '\n';
    return;
  }
  doc_.lines.Add(lineStart_, viewPos_ - lineStart_);
  // The 2 has to equal the view width AppendToText adds for the line feed, or line starts drift
  // from viewPos_. A first line "abc" is entered as start 0, length 3, and the next one starts at
  // 5.
  lineStart_ = viewPos_ + 2;
  AppendToText('\n');
}

// Adds no entry to the line table, so the paragraph goes on as one line there. LiteralByte drops
// carriage returns from the input, which leaves this as their source in the text.
void RtfReader::LineBreak() {
  if (group_.footnote) {
    noteData_ += '\n';
    return;
  }
  AppendToText('\r');
}

// Goes past LiteralByte, so these characters are not shown to counter_.
void RtfReader::AppendCharacter(unsigned char c) {
  if (group_.footnote) {
    noteData_ += static_cast<char>(c);
    return;
  }
  AppendToText(c);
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
  // Tests outCount_ as well, as a short document may still be wholly in the buffer. For "ab" the
  // line (0, 2) is entered twice and the text becomes "ab\n". This must run before FlushText, or
  // that line feed would be left behind.
  if (!doc_.text.empty() || outCount_ > 0) ParagraphBreak();
  FlushText();
  stack_ = {};
  noteData_ = {};
  pictData_ = {};
}

namespace {

void ReadByMachine(cRtf& document, std::string_view bytes, const MarkerChars& markers) {
  RtfReader reader(document, markers, bytes.size());
  reader.Read(bytes);
  reader.Finish();
}

}  // namespace

void ReadDocument(cRtf& document, std::string_view bytes, const MarkerChars& markers, int threads) {
  // Whatever the first attempt left in the text, marks, notes or lines is cleared by the RtfReader
  // constructor.
  if (!ReadPlainText(document, bytes, markers, threads)) ReadByMachine(document, bytes, markers);
}

void ReadDocumentInPlace(cRtf& document, std::string bytes, const MarkerChars& markers) {
  // The fallback reads the same string, so it relies on bytes still holding the input when the
  // in-place reader returns false.
  if (!ReadPlainTextInPlace(document, bytes, markers)) ReadByMachine(document, bytes, markers);
}

}  // namespace varlo
