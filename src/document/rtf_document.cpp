#include "document/rtf_document.h"

#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "base/file_reading.h"
#include "document/rtf_reader.h"
#include "document/text_fill.h"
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

// The decoded bytes go to the reader a piece at a time, never all at once.
constexpr std::size_t kUtf8Piece = 1 << 16;

bool IsUtf8(std::string_view bytes) {
  Utf8Check check;
  check.Feed(bytes);
  return check.IsUtf8();
}

// Reads a document of UTF-8 bytes that is all in memory; returns the
// characters that became "?".
std::int64_t ReadUtf8(cRtf& document, std::string_view bytes, const MarkerChars& markers) {
  RtfReader reader(document, markers, bytes.size());
  Utf8Decoder utf8;
  std::string converted;
  for (std::size_t at = 0; at < bytes.size(); at += kUtf8Piece) {
    converted.clear();
    utf8.Feed(bytes.substr(at, kUtf8Piece), converted);
    reader.Read(converted);
  }
  reader.Finish();
  return utf8.replaced();
}

// Reads a regular file whole into `document`, its parts side by side, and
// a plain text's regions copied side by side; false when it cannot be read
// whole.
bool ReadWholeOnThreads(cRtf& document, const std::string& path, const MarkerChars& markers, int threads) {
  const std::unique_ptr<WholeFile> whole = WholeFile::Open(path, threads);
  if (!whole) return false;
  if (IsUtf8(whole->bytes())) {
    document.replacedCharacters = ReadUtf8(document, whole->bytes(), markers);
  } else {
    ReadDocument(document, whole->bytes(), markers, threads);
  }
  return true;
}

// Reads a regular file whole into `document` on one thread, into room that
// becomes the document's text when it is a plain text in the code page, so
// that its bytes are held once; false when it cannot be read whole.
bool ReadWholeInPlace(cRtf& document, const std::string& path, const MarkerChars& markers) {
  const std::unique_ptr<RegularFile> file = RegularFile::Open(path);
  if (!file) return false;
  std::string bytes;
  // Room for the final paragraph end too.
  FillText(bytes, file->size() + 1,
           [&file](char* room, std::size_t) { return file->ReadInto(room) ? file->size() : 0; });
  if (bytes.empty()) return false;
  if (IsUtf8(bytes)) {
    document.replacedCharacters = ReadUtf8(document, bytes, markers);
  } else {
    ReadDocumentInPlace(document, std::move(bytes), markers);
  }
  return true;
}

// Reads the file piece by piece, and a second time when it turned out to be
// UTF-8.
FileReadStatus ReadStreamed(cRtf& document, const std::string& path, const MarkerChars& markers) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  const std::size_t sizeHint = error ? 0 : static_cast<std::size_t>(size);
  Utf8Check check;
  FileReadStatus read = ReadOnce(document, path, markers, sizeHint, check, nullptr);
  if (read == FileReadStatus::Read && check.IsUtf8()) {
    Utf8Decoder utf8;
    Utf8Check again;
    read = ReadOnce(document, path, markers, sizeHint, again, &utf8);
    document.replacedCharacters = utf8.replaced();
  }
  return read;
}

}  // namespace

LoadStatus cRtf::Load(const std::string& path, const MarkerChars& markers, int threads) {
  busy = true;
  replacedCharacters = 0;
  FileReadStatus read = FileReadStatus::CannotOpen;
  try {
    const bool whole =
        threads > 1 ? ReadWholeOnThreads(*this, path, markers, threads) : ReadWholeInPlace(*this, path, markers);
    read = whole ? FileReadStatus::Read : ReadStreamed(*this, path, markers);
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
