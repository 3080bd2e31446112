// The reader that turns the bytes of an RTF or plain text file into a
// document: its plain text, marks, notes, glyph pictures and line table.
//
// One pass over the tokens of RtfTokenizer, with a stack of group states
// (skip, footnote, picture, shape properties, Unicode fallback length) for
// the braces, and counters for the marks. The bytes may come in chunks of any size: the
// result depends only on the bytes and the marker characters. A file that
// never says \rtf is read by the same machine, with each line feed a
// paragraph end; braces and backslashes keep their meaning there too.
//
// What the reader guarantees on any input, however malformed:
// - it never reads or writes outside a buffer and always terminates, in time
//   linear in the input;
// - the text holds no NUL: one that comes from an escape (\'00, \<0>) or from
//   the file itself is dropped, so every consumer sees the whole text
//   whether it stops at c_str()'s terminator or at size();
// - the view positions of marks and lines agree with the text: a carriage
//   return that an escape produces (\'0d) is dropped like the file's own;
// - the text never holds more bytes than the input plus one, and the view
//   positions never pass twice the input plus two.
//
// Limits, and what happens beyond them:
// - a control word of more than 31 letters keeps only its first 31, so it is
//   no known word and is ignored, with its parameter;
// - a parameter or a decimal escape (\<ddd>) of more than 31 characters keeps
//   its first 31; the rest is read and dropped;
// - a parameter's value saturates at the bounds of a signed 32-bit number; a
//   decimal escape yields the low byte of its leading (signed) digits, so
//   \<233> is 0xE9 and \<x> yields nothing;
// - a hex escape whose two bytes are not both hex digits yields nothing;
//   both bytes are used up all the same;
// - a "}" with no group open is used up and changes nothing;
// - a picture whose hex text has an odd number of digits loses the last one;
//   characters in it that are not hex digits are passed over;
// - an escape or control word still open at the end of the input is
//   dropped, like a footnote or picture group still open;
// - the document stops growing before its view positions would pass the
//   range of a signed 32-bit number; the rest of the input is ignored.
//
// A character that a hex or decimal escape yields is read as if it stood in
// the file, so \'7b opens a group and \'b1 is a page marker.
//
// The RTF of today's word processors, beyond the transcriptions' own:
// - a starred destination is skipped unless the reader knows it: \footnote,
//   \fldrslt (its text is read), \shppict and \shpinst (for their picture)
//   and \nesttableprops (for the \nestrow it holds);
// - \uN gives its code page 1252 byte (N below 0 counts from 65536), then
//   the \ucN fallback characters that follow are passed over: a text byte,
//   an escape, a control word or symbol each count one, and a brace ends the
//   fallback. \uc belongs to its group and is 1 by default. A letter of old
//   prints that the code page lacks, such as the long s, becomes the letter
//   the code page has for it (see unicode_fallback.h), whatever fallback the
//   writer gave; any other character the code page lacks keeps its
//   fallback, and becomes "?" when there is none (\uc0);
// - every header and footer destination is skipped;
// - \nestcell is a cell end and \nestrow a row end; {\nonesttables ...},
//   the text for readers without nested tables, is skipped;
// - \bullet, \lquote, \rquote, \ldblquote, \rdblquote and \emdash give
//   their code page 1252 characters; \- stays a visible "-", as \endash
//   stays "-" and \~ a blank;
// - in a shape's properties ({\*\shpinst ...}) nothing is text; the
//   picture of the property "pib" is the shape's, every other property is
//   passed over;
// - \binN data is passed over, or taken as the picture's bytes inside one.
//
// A \footnote inside a footnote adds its text to the outer note and writes
// no anchor of its own.
//
// A picture group closes onto the glyph marker just before it when there is
// one; otherwise (after ordinary text, a page or folio marker, or nothing) it
// makes its own glyph mark and writes the glyph marker into the text, so
// every picture is reachable from a glyph mark. A picture without \wmetafile
// (or \pngblip, \jpegblip) or \picw or \pich takes the value of the
// document's previous picture; each document starts from a metafile of kind
// 0 and sizes 0. \picwgoal and \pichgoal belong to their picture only. A
// second picture for the same glyph (a \nonshppict after its \shppict, a
// shape's result after the shape) takes the place of the first when it is
// kept.
//
// Every call of Read continues the same document, whose text is complete
// only once Finish has run. Finish runs the end-of-file steps once: the last
// line is added to the line table, and if the text is not empty a final
// paragraph end follows (its line feed in the text, and a second entry for
// the last line, or an empty one after a final break). A footnote still open
// then takes that paragraph end instead, and is dropped with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/mark_counter.h"
#include "document/marker_chars.h"
#include "document/metafile.h"
#include "document/rtf_tokenizer.h"

namespace varlo {

// The bytes a run of the document's own text stops at: those of every run,
// the line feed, NUL, '=' and the marker characters. The plain-text reader
// stops at the same, so that both give the same text.
[[nodiscard]] simd::ByteSet TextRunStops(const MarkerChars& markers);

class cRtf;

class RtfReader {
 public:
  // Starts the document's text, marks, notes and lines afresh; its name,
  // flags and panes are left to the caller. `sizeHint` is the input's size
  // when known: the text is reserved once from it.
  RtfReader(cRtf& document, const MarkerChars& markers, std::size_t sizeHint = 0);

  void Read(std::string_view bytes);
  void Finish();

 private:
  friend class RtfTokenizer;

 public:
  enum class Keyword : unsigned char;
  struct KeywordEntry;

 private:
  struct GroupState {
    bool skip = false;
    bool footnote = false;
    bool picture = false;
    // Inside a shape's properties: no text, only the picture.
    bool properties = false;
    // The name of a shape property ({\sn ...}).
    bool propertyName = false;
    // Fallback characters after \uN.
    std::int32_t unicodeSkip = 1;
  };

  // What the tokenizer hands over.
  [[nodiscard]] bool Skipping() const { return group_.skip; }
  [[nodiscard]] const simd::ByteSet* RunStops() const;
  void Text(std::string_view run);
  void Character(unsigned char c);
  void OpenGroup();
  void CloseGroup();
  void ControlWord(const RtfControlWord& word);
  void ControlSymbol(unsigned char c);
  void Binary(std::string_view bytes);

  // One text byte, without its view positions, through the output buffer.
  void PutByte(unsigned char c);
  void FlushText();
  // A byte of text: into the picture, the footnote, or the document.
  void LiteralByte(unsigned char c);
  // Passes over one fallback character of a \uN; false when none is due.
  bool TakeFallback();
  void CarryOutControlWord(const KeywordEntry& entry, const RtfControlWord& word);
  void UnicodeCharacter(std::int32_t value);
  void EndPicture();
  void ParagraphBreak();
  void LineBreak();
  // The tab, cell and symbol characters: into the footnote or the text.
  void AppendCharacter(unsigned char c);
  void AppendToText(unsigned char c);

  cRtf& doc_;
  const MarkerChars markers_;
  RtfTokenizer tokenizer_;
  // The bytes that a run of ordinary text cannot hold: braces, backslash,
  // line breaks, NUL, "=" and the marker characters.
  simd::ByteSet textStops_;

  bool rtfMode_ = false;
  // No more input is taken: the end was reached, or the view positions
  // would leave their range.
  bool stopped_ = false;
  bool finished_ = false;
  GroupState group_;
  std::vector<GroupState> stack_;
  std::int32_t fallbackLeft_ = 0;

  PictHeader pict_;
  std::string pictData_;
  std::string noteData_;
  std::string propertyName_;

  // Text bytes on their way to the document's text.
  static constexpr int kOutSize = 4096;
  char out_[kOutSize];
  int outCount_ = 0;

  std::int32_t viewPos_ = 0;
  MarkCounter counter_;
  std::int32_t lineStart_ = 0;
};

// Reads a whole document held in memory into `document`, as RtfReader does;
// a plain text is read on `threads` threads (see plain_text_reader.h).
void ReadDocument(cRtf& document, std::string_view bytes, const MarkerChars& markers, int threads = 1);

// The same on one thread, for bytes that may become the document's text: a
// plain text is turned into it where it lies (see plain_text_reader.h).
void ReadDocumentInPlace(cRtf& document, std::string bytes, const MarkerChars& markers);

}  // namespace varlo
