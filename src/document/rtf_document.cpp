#include "document/rtf_document.h"

#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>

#include "base/file_reading.h"
#include "document/rtf_reader.h"

namespace varlo {

LoadStatus cRtf::Load(const std::string& path, const MarkerChars& markers) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  busy = true;
  FileReadStatus read = FileReadStatus::CannotOpen;
  try {
    RtfReader reader(*this, markers, error ? 0 : static_cast<std::size_t>(size));
    read = ReadFilePieces(path, [&reader](std::string_view piece) { reader.Read(piece); });
    if (read == FileReadStatus::Read) reader.Finish();
  } catch (const std::bad_alloc&) {
    read = FileReadStatus::CannotRead;
  } catch (const std::length_error&) {
    read = FileReadStatus::CannotRead;
  }
  busy = false;
  if (read != FileReadStatus::Read) {
    // What was read of a document that cannot be held, or of a file that
    // fails part way, is not a document.
    DropContent();
    return read == FileReadStatus::CannotOpen ? LoadStatus::CannotOpen : LoadStatus::CannotRead;
  }
  loaded = true;
  name = std::filesystem::path(path).stem().string();
  return LoadStatus::Loaded;
}

void cRtf::DropContent() {
  name.clear();
  text = {};
  marks = cMarkList();
  notes = cNoteList();
  lines.Clear();
}

void cRtf::Clear() {
  busy = true;
  DropContent();
  if (view != nullptr) view->Clear();
  if (noteView != nullptr) noteView->Clear();
  loaded = false;
  busy = false;
}

void cRtf::Display() { Repaint(true); }

void cRtf::ResetColours() { Repaint(false); }

void cRtf::Repaint(bool withText) {
  if (view == nullptr) return;
  busy = true;
  view->SetVisible(false);
  if (withText) view->SetPlainText(text);
  view->ColourAll(TextColour::Black);
  view->Select(0, 0);
  view->SetVisible(true);
  busy = false;
}

MarkPosition cRtf::PositionInfo(int viewPos) const { return MarkCursor(marks).At(viewPos); }

void cRtf::GoToMark(int kind, int page, int folioKey, int glyph) {
  for (const cMark& mark : marks) {
    if (mark.kind != kind) continue;
    bool reached = false;
    if (kind == MarkPage) reached = mark.number >= page;
    if (kind == MarkGlyph) reached = mark.number >= glyph;
    if (kind == MarkFolio) reached = 2LL * mark.number + mark.side >= folioKey;
    if (!reached) continue;
    if (view != nullptr) view->Select(mark.pos + 1, 0);
    return;
  }
}

int cRtf::LineOf(int viewPos) const { return lines.LineOf(viewPos); }

bool cRtf::SelectLine(int i) {
  busy = true;
  const bool exists = i >= 0 && i < lines.used();
  if (view != nullptr) {
    if (exists) {
      view->Select(lines[i].start, lines[i].length);
    } else {
      view->Select(lines.used() > 0 ? lines[lines.used() - 1].start : 0, 0);
    }
  }
  busy = false;
  return exists;
}

void cRtf::ShowNotes(int page) {
  if (noteView == nullptr) return;
  int number = 0;
  for (const cNote& note : notes) {
    if (note.page > page) break;
    if (note.page == page) noteView->AppendLine(std::to_string(++number) + ") " + note.text);
  }
}

}  // namespace varlo
