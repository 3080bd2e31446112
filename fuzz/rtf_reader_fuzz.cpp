// Reads arbitrary bytes as a document, whole, cut in two at a place the
// bytes choose, and in place as a file loaded on one thread is, with the
// default marker characters: the three readings agree, and the whole
// reading is what every consumer of a document relies on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/rtf_document.h"
#include "document/rtf_reader.h"
#include "document_checks.h"

using varlo::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const varlo::MarkerChars markers;
  varlo::cRtf whole;
  varlo::ReadDocument(whole, bytes, markers);

  const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
  varlo::cRtf pieces;
  varlo::RtfReader reader(pieces, markers);
  reader.Read(bytes.substr(0, cut));
  reader.Read(bytes.substr(cut));
  reader.Finish();
  Check(pieces.text == whole.text && pieces.marks.size() == whole.marks.size() &&
        pieces.lines.used() == whole.lines.used() && pieces.notes.size() == whole.notes.size());

  varlo::cRtf inPlace;
  varlo::ReadDocumentInPlace(inPlace, std::string(bytes), markers);
  Check(inPlace.text == whole.text && inPlace.marks.size() == whole.marks.size() &&
        inPlace.lines.used() == whole.lines.used() && inPlace.notes.size() == whole.notes.size());

  varlo::fuzz::CheckDocument(whole, markers, size);
  return 0;
}
