// cRtf: one loaded document, the plain text of an RTF or text file with its
// marks, footnotes, glyph pictures and line table, and the text pane that
// shows it.
//
// `text` is the plain text in code page 1252: the document's characters, the
// marker characters (page, recto, verso, glyph) and note anchors, a line
// feed for each paragraph end and a carriage return for each line break. It
// holds no NUL; text.c_str() is the NUL-terminated text. Marks, lines and
// every position exchanged with the panes are view positions (see
// view_positions.h): a line feed or carriage return counts 2, any other byte
// 1.
//
// `busy` is on while the document changes its own pane's text or selection,
// and while it loads and clears; the pane's selection handlers do nothing
// while it is set. A cRtf is empty after construction and after Clear; Load
// goes to an empty cRtf. The panes are bound by the owner and never owned.
#pragma once

#include <cstdint>
#include <string>

#include "document/line_table.h"
#include "document/mark.h"
#include "document/marker_chars.h"
#include "document/note.h"
#include "document/text_pane.h"

namespace varlo {

enum class LoadStatus {
  Loaded,
  CannotOpen,  // missing, a folder, or not readable
  // Reading failed part way, or the document is larger than the memory
  // that can be had for it.
  CannotRead,
};

class cRtf {
 public:
  // File name without folder and extension; empty when nothing is loaded.
  std::string name;
  bool loaded = false;
  // For a document read as UTF-8 (see utf8_document.h): the characters the
  // code page lacks, which became "?".
  std::int64_t replacedCharacters = 0;
  bool busy = false;
  std::string text;
  cMarkList marks;
  cNoteList notes;
  cLines lines;
  TextPane* view = nullptr;
  TextPane* noteView = nullptr;

  // Reads the file at `path` (see rtf_reader.h); a plain text may be read
  // on `threads` threads (0 and 1 both mean one). A file that cannot be read, or a
  // document that cannot be held in memory, leaves the document empty and
  // not loaded; the status says which, and the caller tells the user.
  LoadStatus Load(const std::string& path, const MarkerChars& markers, int threads = 1);
  // Empties the document and its panes; `loaded` goes off.
  void Clear();
  // Shows the text in the view, all black, caret at 0.
  void Display();
  // Colours the whole view black again, caret at 0.
  void ResetColours();

  // The page, folio, side and glyph of the last marks before `viewPos`, and
  // the picture of that glyph: a marker just before the caret counts, one
  // just after it does not.
  [[nodiscard]] MarkPosition PositionInfo(int viewPos) const;
  // Puts the caret just after the marker of the first mark of `kind` whose
  // number reaches the one wanted; for folios the key is number * 2 + side,
  // so a verso follows its recto. Does nothing when no mark qualifies.
  void GoToMark(int kind, int page, int folioKey, int glyph);
  // The last line starting at or before `viewPos`; 0 when there is none.
  [[nodiscard]] int LineOf(int viewPos) const;
  // Selects line `i` in the view and returns true; for a line that does not
  // exist puts the caret at the start of the last line (0 without lines) and
  // returns false.
  bool SelectLine(int i);
  // Appends to the note view, one line each, the notes of `page`, numbered
  // from 1 within the page: "1) text". The note view is emptied only by
  // Clear. Does nothing without a note view.
  void ShowNotes(int page);

 private:
  // Drops what a reading produced, without touching the panes.
  void DropContent();
  // Hides the view, gives it the text when asked, colours it all black, puts
  // the caret at 0 and shows it again.
  void Repaint(bool withText);
};

}  // namespace varlo
