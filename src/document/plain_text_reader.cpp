#include "document/plain_text_reader.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "base/parallel_tasks.h"
#include "base/simd/byte_find.h"
#include "document/mark_counter.h"
#include "document/rtf_document.h"
#include "document/rtf_reader.h"
#include "document/text_fill.h"

namespace varlo {
namespace {

using simd::ByteSet;
using simd::FindFirstOf;

// Every byte of the input adds at most two view positions, and the text one
// final paragraph end: below this size no view position leaves its range.
constexpr std::size_t kLargestPlainText = (std::numeric_limits<std::int32_t>::max() - 16) / 2 - 1;

// The bytes that vanish from a plain text.
bool IsDropped(unsigned char c) { return c == '\r' || c == '\0' || c == '{' || c == '}'; }

struct Region {
  std::string_view bytes;
  std::size_t textStart = 0;
  std::int32_t viewStart = 0;
  std::size_t textSize = 0;
  std::int32_t viewWidth = 0;
  bool backslash = false;
  // Where each line feed of the region stands in the view.
  std::vector<std::int32_t> lineEnds;
};

// Regions of about equal size, each but the last ending just after a line
// feed, so that each begins a line; a region may be empty.
std::vector<Region> SplitAtLineFeeds(std::string_view bytes, std::size_t count) {
  std::vector<Region> regions(count);
  std::size_t start = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t end = bytes.size();
    if (i + 1 < count) {
      end = std::max(start, bytes.size() / count * (i + 1));
      const std::size_t feed = bytes.find('\n', end);
      end = feed == std::string_view::npos ? bytes.size() : feed + 1;
    }
    regions[i].bytes = bytes.substr(start, end - start);
    start = end;
  }
  return regions;
}

// The size of the region's text and view, before it is copied.
void Measure(Region& region) {
  static constexpr ByteSet kCounted = RtfRunStops(std::string_view("\n\0", 2));
  const std::string_view bytes = region.bytes;
  std::size_t dropped = 0;
  std::size_t feeds = 0;
  for (std::size_t i = FindFirstOf(bytes, kCounted); i < bytes.size();
       i += 1 + FindFirstOf(bytes.substr(i + 1), kCounted)) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == '\\') {
      region.backslash = true;
      return;
    }
    ++(c == '\n' ? feeds : dropped);
  }
  region.textSize = bytes.size() - dropped;
  region.viewWidth = static_cast<std::int32_t>(region.textSize + feeds);
}

// Writes the region's text at `out`, noting its line feeds; stops at a
// backslash. `out` may be where the region's own bytes begin: the text only
// drops bytes, so it never overtakes them.
void Copy(Region& region, char* out, const ByteSet& stops) {
  const std::string_view bytes = region.bytes;
  char* const start = out;
  std::int32_t view = region.viewStart;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t run = FindFirstOf(bytes.substr(i), stops);
    if (run > 0) {
      if (out != bytes.data() + i) std::memmove(out, bytes.data() + i, run);
      out += run;
      view += static_cast<std::int32_t>(run);
      i += run;
      if (i == bytes.size()) break;
    }
    const auto c = static_cast<unsigned char>(bytes[i++]);
    if (IsDropped(c)) continue;
    if (c == '\\') {
      region.backslash = true;
      return;
    }
    *out++ = static_cast<char>(c);
    if (c == '\n') {
      region.lineEnds.push_back(view);
      view += 2;
    } else {
      view += 1;
    }
  }
  region.textSize = static_cast<std::size_t>(out - start);
  region.viewWidth = view - region.viewStart;
}

// Gives `counter` the bytes of the region's copied text that may make a
// mark, with their view positions, in reading order: its first text byte and
// its marker characters. Read from the text once it is whole, rather than
// noted while copying, so that a text of markers needs no second copy of
// them.
void CountMarks(const Region& region, std::string_view text, const ByteSet& stops, MarkCounter& counter,
                cMarkList& marks) {
  const std::string_view bytes = text.substr(region.textStart, region.textSize);
  std::int32_t view = region.viewStart;
  bool textSeen = false;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t run = FindFirstOf(bytes.substr(i), stops);
    if (run > 0) {
      if (!textSeen) counter.TextByte(static_cast<unsigned char>(bytes[i]), view, marks);
      textSeen = true;
      view += static_cast<std::int32_t>(run);
      i += run;
      if (i == bytes.size()) break;
    }
    const auto c = static_cast<unsigned char>(bytes[i++]);
    if (c == '\n') {
      view += 2;
      continue;
    }
    counter.TextByte(c, view, marks);
    textSeen = true;
    view += 1;
  }
}

bool AnyBackslash(const std::vector<Region>& regions) {
  return std::any_of(regions.begin(), regions.end(), [](const Region& r) { return r.backslash; });
}

// Gives `document`, whose text the regions have copied whole, the marks and
// lines they found, and no notes.
void NoteMarksAndLines(cRtf& document, const std::vector<Region>& regions, const MarkerChars& markers,
                       const ByteSet& stops) {
  document.marks = cMarkList();
  document.notes = cNoteList();
  document.lines.Clear();
  MarkCounter counter(markers);
  std::int32_t lineStart = 0;
  for (const Region& region : regions) {
    CountMarks(region, document.text, stops, counter, document.marks);
    for (const std::int32_t end : region.lineEnds) {
      document.lines.Add(lineStart, end - lineStart);
      lineStart = end + 2;
    }
  }
  // The end of the document, as RtfReader::Finish makes it: the last line,
  // then its entry again for the final paragraph end.
  const std::int32_t viewEnd = regions.back().viewStart + regions.back().viewWidth;
  if (lineStart < viewEnd) document.lines.Add(lineStart, viewEnd - lineStart);
  if (!document.text.empty()) document.lines.Add(lineStart, viewEnd - lineStart);
}

}  // namespace

bool ReadPlainText(cRtf& document, std::string_view bytes, const MarkerChars& markers, int threads,
                   std::size_t smallestRegion) {
  if (bytes.size() > kLargestPlainText) return false;
  const auto workers = static_cast<std::size_t>(std::max(threads, 1));
  const std::size_t count =
      workers == 1 ? 1
                   : std::clamp(bytes.size() / std::max<std::size_t>(smallestRegion, 1), std::size_t{1}, 4 * workers);
  std::vector<Region> regions = SplitAtLineFeeds(bytes, count);

  // One region is copied straight into room for all its bytes; several need
  // their places first.
  std::size_t capacity = bytes.size() + 1;
  if (count > 1) {
    RunTasks(threads, count, [&](std::size_t i) { Measure(regions[i]); });
    if (AnyBackslash(regions)) return false;
    capacity = 1;
    for (std::size_t i = 1; i < count; ++i) {
      regions[i].textStart = regions[i - 1].textStart + regions[i - 1].textSize;
      regions[i].viewStart = regions[i - 1].viewStart + regions[i - 1].viewWidth;
    }
    capacity += regions.back().textStart + regions.back().textSize;
  }

  const ByteSet stops = TextRunStops(markers);
  FillText(document.text, capacity, [&](char* out, std::size_t) -> std::size_t {
    RunTasks(threads, count, [&](std::size_t i) { Copy(regions[i], out + regions[i].textStart, stops); });
    if (AnyBackslash(regions)) return 0;
    std::size_t size = regions.back().textStart + regions.back().textSize;
    // The final paragraph end of a text that is not empty.
    if (size > 0) out[size++] = '\n';
    return size;
  });
  if (AnyBackslash(regions)) return false;
  NoteMarksAndLines(document, regions, markers, stops);
  return true;
}

bool ReadPlainTextInPlace(cRtf& document, std::string& bytes, const MarkerChars& markers) {
  // Looked for before a byte moves: RtfReader needs them all as they came.
  if (bytes.size() > kLargestPlainText || bytes.find('\\') != std::string::npos) return false;
  const ByteSet stops = TextRunStops(markers);
  std::vector<Region> regions(1);
  regions[0].bytes = bytes;
  Copy(regions[0], bytes.data(), stops);
  bytes.resize(regions[0].textSize);
  // The final paragraph end of a text that is not empty.
  if (!bytes.empty()) bytes.push_back('\n');
  document.text = std::move(bytes);
  bytes.clear();
  NoteMarksAndLines(document, regions, markers, stops);
  return true;
}

}  // namespace varlo
