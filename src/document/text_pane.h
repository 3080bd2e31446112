// The text pane a document is shown in, as the core sees it.
//
// Positions are view positions: every line feed and carriage return of the
// plain text counts 2 and every other byte 1 (see rtf_document.h). A widget
// that counts a line break as one character translates at its own edge, so
// the core never deals in widget positions. Text crosses this interface in
// code page 1252 bytes.
#pragma once

#include <string_view>

namespace varlo {

enum class TextColour { Black, Red };

class TextPane {
 public:
  virtual ~TextPane() = default;

  // Replaces the whole content by `text`, shown as plain text: each line feed
  // or carriage return is a line break.
  virtual void SetPlainText(std::string_view text) = 0;
  virtual void Clear() = 0;
  // Appends one line below the current content.
  virtual void AppendLine(std::string_view text) = 0;

  virtual void SetVisible(bool visible) = 0;
  virtual void ColourAll(TextColour colour) = 0;
  // Colours `length` view positions from `start`.
  virtual void ColourRange(int start, int length, TextColour colour) = 0;

  // Selects `length` view positions from `start`; a length of 0 puts the
  // caret at `start` with nothing selected.
  virtual void Select(int start, int length) = 0;
  [[nodiscard]] virtual int SelectionStart() const = 0;
  [[nodiscard]] virtual int SelectionLength() const = 0;
};

}  // namespace varlo
