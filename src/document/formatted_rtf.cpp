/*
 * Reads RTF into paragraphs made of runs, each run being text in one look. The tokenizer calls the
 * reader back for text, groups and control words; characters gather in run_ until Flush turns them
 * into a run. Flush must come before any change of look, group or paragraph, because it applies
 * the state that holds at that moment. Fonts and colours are kept as numbers and looked up at the
 * flush, so their tables have to precede the text that uses them.
 */
#include "document/formatted_rtf.h"

#include <algorithm>
#include <map>

#include "base/blank_trim.h"
#include "base/code_page_1252.h"
#include "document/rtf_tokenizer.h"

namespace varlo {
namespace {

// Where the bytes of a group go: into the paragraphs, into one of the two tables, or nowhere.
enum class Destination : unsigned char { Text, FontTable, ColourTable, Skip };

// The state a group saves: the character look by font number and colour
// index, the fallback length and the destination.
struct GroupState {
  RunLook look;
  int font = -1;
  int colour = 0;
  int unicodeSkip = 1;
  Destination destination = Destination::Text;

  // The fallback length and the destination stay, as they are not part of the character look.
  void ResetCharacter() {
    const GroupState plain;
    look = plain.look;
    font = plain.font;
    colour = plain.colour;
  }
};

// A starred word found here is handled like an unstarred one instead of being skipped as unknown.
// With "fldinst" skipped, a field shows its result but not its instruction.
const std::map<std::string, Destination, std::less<>>& Destinations() {
  static const std::map<std::string, Destination, std::less<>> kDestinations = {
      {"fonttbl", Destination::FontTable},
      {"colortbl", Destination::ColourTable},
      {"stylesheet", Destination::Skip},
      {"info", Destination::Skip},
      {"pict", Destination::Skip},
      {"object", Destination::Skip},
      {"header", Destination::Skip},
      {"headerl", Destination::Skip},
      {"headerr", Destination::Skip},
      {"headerf", Destination::Skip},
      {"footer", Destination::Skip},
      {"footerl", Destination::Skip},
      {"footerr", Destination::Skip},
      {"footerf", Destination::Skip},
      {"footnote", Destination::Skip},
      {"fldinst", Destination::Skip},
      {"listtable", Destination::Skip},
      {"listoverridetable", Destination::Skip},
      {"rsidtbl", Destination::Skip},
      {"generator", Destination::Skip},
      {"xmlnstbl", Destination::Skip},
      {"themedata", Destination::Skip},
      {"latentstyles", Destination::Skip},
      {"datastore", Destination::Skip},
      {"colorschememapping", Destination::Skip},
  };
  return kDestinations;
}

const std::map<std::string, unsigned char, std::less<>>& SymbolCharacters() {
  static const std::map<std::string, unsigned char, std::less<>> kCharacters = {
      {"emdash", 0x97},    {"endash", 0x96}, {"lquote", 0x91}, {"rquote", 0x92}, {"ldblquote", 0x93},
      {"rdblquote", 0x94}, {"bullet", 0x95}, {"tab", '\t'},    {"cell", '\t'},   {"nestcell", '\t'},
  };
  return kCharacters;
}

constexpr simd::ByteSet kRunStops = RtfRunStops("\n");

class FormattedReader {
 public:
  // Flush needs a paragraph to add to from the start. The one colour without a value holds index 0
  // until a colour table replaces the list.
  FormattedReader() {
    paragraphs_.emplace_back();
    colours_.emplace_back(std::nullopt);
  }

  // Use a reader for one text only, since the paragraphs are moved out. The last Flush saves text
  // that no \par follows; text ending in \par leaves a final paragraph without runs.
  std::vector<FormattedParagraph> Read(std::string_view rtf) {
    tokenizer_.Feed(rtf, *this);
    Flush();
    return std::move(paragraphs_);
  }

 private:
  friend class varlo::RtfTokenizer;

  // What the tokenizer hands over.
  [[nodiscard]] bool Skipping() const { return false; }
  [[nodiscard]] const simd::ByteSet* RunStops() const { return &kRunStops; }
  void Text(std::string_view run) {
    for (const char c : run) Character(static_cast<unsigned char>(c));
  }
  void Character(unsigned char c) {
    // Line ends in the file are only its layout.
    if (c != '\n') Byte(c);
  }
  void Binary(std::string_view) {}

  void OpenGroup() {
    Flush();
    // A brace ends the skipping of fallback bytes, so that a fallback shorter than announced does
    // not swallow text beyond the group.
    fallbackLeft_ = 0;
    // The new group goes on with a copy of the state, so a group nested in the font table or in a
    // skipped one keeps that destination.
    stack_.push_back(group_);
  }

  void CloseGroup() {
    // This has to come before the outer state is restored, or the text would get the outer look.
    Flush();
    fallbackLeft_ = 0;
    // Takes a font name whose closing semicolon is absent; after a semicolon the name is already
    // empty.
    if (group_.destination == Destination::FontTable && !fontName_.empty()) EndFontName();
    // A surplus closing brace leaves the state as it is.
    if (stack_.empty()) return;
    group_ = stack_.back();
    stack_.pop_back();
  }

  // The default case gives escaped braces and backslashes as text.
  void ControlSymbol(unsigned char c) {
    switch (c) {
      case '~': Byte(0xA0); break;
      case '_': Byte('-'); break;
      case '*': group_.destination = Destination::Skip; break;
      case '\n': ParagraphEnd(); break;
      case '-': break;  // an optional hyphen
      default: Byte(c); break;
    }
  }

  void ControlWord(const RtfControlWord& word) {
    // Words in a skipped group must not act: paragraph_ is not restored at the closing brace, so a
    // \qc in a header would reach the body.
    if (group_.destination == Destination::Skip) return;
    // The star marks a group that readers may ignore if they do not know its word. Testing this
    // before the font table branch keeps, for example, the alternate name in {\*\falt ...} out of
    // the font's name.
    if (word.starred && word.name != "fldrslt" && !Destinations().contains(word.name)) {
      group_.destination = Destination::Skip;
      return;
    }
    if (group_.destination == Destination::ColourTable) {
      ColourWord(word);
      return;
    }
    if (group_.destination == Destination::FontTable) {
      if (word.name == "f") fontNumber_ = word.value;
      return;
    }
    if (const auto found = Destinations().find(word.name); found != Destinations().end()) {
      // The gathered text must get its colour before the list is cleared below.
      Flush();
      group_.destination = found->second;
      if (found->second == Destination::ColourTable) colours_.clear();
      return;
    }
    if (const auto found = SymbolCharacters().find(word.name); found != SymbolCharacters().end()) {
      Byte(found->second);
      return;
    }
    // With cells given as tabs, a\cell b\cell\row becomes one paragraph holding a, tab, b, tab.
    if (word.name == "par" || word.name == "row" || word.name == "sect" || word.name == "page" ||
        word.name == "nestrow") {
      ParagraphEnd();
      return;
    }
    if (word.name == "line") {
      // A line separator keeps the text in the same paragraph, unlike \par.
      Unicode(u'\u2028');
      return;
    }
    if (word.name == "u") {
      Unicode(static_cast<char16_t>(word.value < 0 ? word.value + 65536 : word.value));
      fallbackLeft_ = group_.unicodeSkip;
      return;
    }
    // The remaining words may change the look, so the text before them is closed off in the old
    // one.
    Flush();
    if (CharacterWord(word)) return;
    // The open paragraph takes the new look as a whole, even when the word comes after some of its
    // text.
    if (ParagraphWord(word)) paragraphs_.back().look = paragraph_;
  }

  void ColourWord(const RtfControlWord& word) {
    // Clamping keeps one part from spilling into the next; the masks below clear only the byte
    // being set.
    const auto part = static_cast<std::uint32_t>(std::clamp(word.value, 0, 255));
    if (word.name == "red") pendingColour_ = (pendingColour_ & 0x00FFFF) | (part << 16);
    if (word.name == "green") pendingColour_ = (pendingColour_ & 0xFF00FF) | (part << 8);
    if (word.name == "blue") pendingColour_ = (pendingColour_ & 0xFFFF00) | part;
  }

  // A word that changes the character look; false for any other.
  bool CharacterWord(const RtfControlWord& word) {
    // \b and \b1 switch on, \b0 switches off.
    const bool on = !word.hasValue || word.value != 0;
    const std::string_view name = word.name;
    RunLook& look = group_.look;
    // All of this lives in group_ and is undone at the closing brace. Sizes are in half points, so
    // \fs24 is 12 points.
    if (name == "uc") group_.unicodeSkip = std::clamp(word.value, 0, 16);
    else if (name == "plain") group_.ResetCharacter();
    else if (name == "b") look.bold = on;
    else if (name == "i") look.italic = on;
    else if (name == "ul" || name == "uld" || name == "uldb" || name == "ulw" || name == "ulth") look.underline = on;
    else if (name == "ulnone") look.underline = false;
    else if (name == "strike") look.strike = on;
    else if (name == "fs" && word.hasValue) look.halfPoints = std::clamp(word.value, 2, 400);
    else if (name == "cf") group_.colour = std::max(0, word.value);
    else if (name == "f") group_.font = word.value;
    else if (name == "super") look.vertical = 1;
    else if (name == "sub") look.vertical = -1;
    else if (name == "nosupersub") look.vertical = 0;
    else return false;
    return true;
  }

  // A word that changes the paragraph's look; false for any other.
  bool ParagraphWord(const RtfControlWord& word) {
    const std::string_view name = word.name;
    // Paragraph looks last across closing braces and \par until \pard resets them.
    if (name == "pard") paragraph_ = ParagraphLook{};
    else if (name == "ql") paragraph_.alignment = ParagraphAlignment::Left;
    else if (name == "qc") paragraph_.alignment = ParagraphAlignment::Centre;
    else if (name == "qr") paragraph_.alignment = ParagraphAlignment::Right;
    else if (name == "qj") paragraph_.alignment = ParagraphAlignment::Justify;
    else if (name == "li") paragraph_.left = word.value;
    else if (name == "ri") paragraph_.right = word.value;
    else if (name == "fi") paragraph_.first = word.value;
    else if (name == "sb") paragraph_.before = word.value;
    else if (name == "sa") paragraph_.after = word.value;
    else return false;
    return true;
  }

  // One byte of text in the current destination.
  void Byte(unsigned char byte) {
    // Counted before the destination is looked at, so fallback bytes are dropped in the tables
    // too.
    if (fallbackLeft_ > 0) {
      --fallbackLeft_;
      return;
    }
    switch (group_.destination) {
      case Destination::Skip: return;
      case Destination::ColourTable:
        if (byte == ';') {
          // The table ";\red255\green0\blue0;" gives 0 at index 0 and 0xFF0000 at index 1.
          // Resetting the pending colour lets parts left out of the next entry count as 0.
          colours_.emplace_back(pendingColour_);
          pendingColour_ = 0;
        }
        return;
      case Destination::FontTable:
        if (byte == ';') {
          EndFontName();
        } else {
          // The name may arrive in several pieces, so it is collected until its semicolon or the
          // end of the group.
          fontName_ += static_cast<char>(byte);
        }
        return;
      case Destination::Text: Unicode(static_cast<char16_t>(cp1252::ToUnicode(byte))); return;
    }
  }

  void Unicode(char16_t character) {
    if (group_.destination != Destination::Text) return;
    run_ += character;
  }

  // The finished text goes to the old paragraph before the new one, which inherits the present
  // look, is opened.
  void ParagraphEnd() {
    Flush();
    paragraphs_.push_back({paragraph_, {}});
  }

  // Files the name under the last \f number seen in the table; a number that comes twice keeps the
  // later name.
  void EndFontName() {
    fonts_[fontNumber_] = std::string(TrimBlanks(fontName_));
    fontName_.clear();
  }

  // Ends the run of text gathered in the present look.
  void Flush() {
    // Several control words in a row thus add no empty runs.
    if (run_.empty()) return;
    RunLook look = group_.look;
    // A font number the table lacks leaves the look's font unset by this step.
    if (const auto found = fonts_.find(group_.font); found != fonts_.end()) look.font = found->second;
    // Index 0 and indices beyond the table leave the colour of the look alone.
    if (group_.colour > 0 && group_.colour < static_cast<int>(colours_.size())) look.colour = colours_[group_.colour];
    paragraphs_.back().runs.push_back({std::move(run_), look});
    // A moved-from string has no guaranteed content, so it is emptied explicitly for the next run.
    run_.clear();
  }

  RtfTokenizer tokenizer_;
  GroupState group_;
  std::vector<GroupState> stack_;
  // Kept outside GroupState, so braces do not save or restore it.
  ParagraphLook paragraph_;
  std::vector<FormattedParagraph> paragraphs_;
  std::u16string run_;
  int fallbackLeft_ = 0;
  std::vector<std::optional<std::uint32_t>> colours_;
  std::uint32_t pendingColour_ = 0;
  std::map<int, std::string> fonts_;
  int fontNumber_ = 0;
  std::string fontName_;
};

}  // namespace

// The match is exact from the first byte: a leading blank or byte order mark makes it fail.
bool IsRtf(std::string_view bytes) { return bytes.starts_with("{\\rtf"); }

std::vector<FormattedParagraph> ReadFormattedRtf(std::string_view rtf) { return FormattedReader().Read(rtf); }

}  // namespace varlo
