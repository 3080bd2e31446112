#include "document/rtf_document.h"

#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>

#include "base/file_reading.h"
#include "document/rtf_reader.h"
#include "document/utf8_document.h"

namespace varlo {

namespace {

// Reads the file at `path` into `document` once, with the bytes turned from
// UTF-8 when `utf8` is given; the whole file goes to `check`.
FileReadStatus ReadOnce(cRtf& document, const std::string& path, const MarkerChars& markers, std::size_t size,
                        Utf8Check& check, Utf8Decoder* utf8) {
  RtfReader reader(document, markers, size);
  std::string converted;
  const FileReadStatus read = ReadFilePieces(path, [&](std::string_view piece) {
    check.Feed(piece);
    if (utf8 == nullptr) {
      reader.Read(piece);
      return;
    }
    converted.clear();
    utf8->Feed(piece, converted);
    reader.Read(converted);
  });
  if (read == FileReadStatus::Read) reader.Finish();
  return read;
}

}  // namespace

LoadStatus cRtf::Load(const std::string& path, const MarkerChars& markers) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  busy = true;
  replacedCharacters = 0;
  FileReadStatus read = FileReadStatus::CannotOpen;
  try {
    Utf8Check check;
    read = ReadOnce(*this, path, markers, error ? 0 : static_cast<std::size_t>(size), check, nullptr);
    if (read == FileReadStatus::Read && check.IsUtf8()) {
      // Only a document that turned out to be UTF-8 is read a second time.
      Utf8Decoder utf8;
      Utf8Check again;
      read = ReadOnce(*this, path, markers, error ? 0 : static_cast<std::size_t>(size), again, &utf8);
      replacedCharacters = utf8.replaced();
    }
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
  replacedCharacters = 0;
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
