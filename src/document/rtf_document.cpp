#include "document/rtf_document.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "document/rtf_reader.h"

namespace varlo {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

void cRtf::Load(const std::string& path, const MarkerChars& markers) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return;
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);

  busy = true;
  RtfReader reader(*this, markers, error ? 0 : static_cast<std::size_t>(size));
  // The reader takes the bytes 4096 at a time whatever it is given; larger
  // reads only save calls into the system.
  std::vector<char> chunk(1 << 16);
  std::size_t got = 0;
  while ((got = std::fread(chunk.data(), 1, chunk.size(), file.get())) > 0) {
    reader.Read(std::string_view(chunk.data(), got));
  }
  // A folder, or a file that fails part way, is not a document.
  const bool failed = std::ferror(file.get()) != 0;
  if (!failed) reader.Finish();
  busy = false;
  if (failed) {
    DropContent();
    return;
  }
  loaded = true;
  name = std::filesystem::path(path).stem().string();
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
