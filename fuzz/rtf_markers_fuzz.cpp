// Reads arbitrary bytes as a document under marker characters the bytes
// choose: the first five are the page, recto, verso, glyph and note markers,
// given to a rules file's [Markers] lines as the program's users write them,
// and the rest is the document. Whatever the markers, the document holds
// what every consumer relies on; a marker of 0 must not bring a NUL in.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "document/rtf_document.h"
#include "document/rtf_reader.h"
#include "document_checks.h"
#include "orthography/rule_tables.h"
#include "orthography/rules_file.h"

namespace {

constexpr std::array<const char*, 5> kMarkerNames = {"Page", "Recto", "Verso", "Glyph", "Note"};

// One "Name=0xhh" line per marker byte given.
std::string MarkerLines(std::string_view markers) {
  std::string lines;
  for (std::size_t i = 0; i < markers.size(); ++i) {
    char line[32];
    std::snprintf(line, sizeof line, "%s=0x%02x\r\n", kMarkerNames[i], static_cast<unsigned char>(markers[i]));
    lines += line;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t chosen = std::min(size, kMarkerNames.size());

  varlo::RuleTables tables;
  varlo::ReadRules(tables, MarkerLines(bytes.substr(0, chosen)));

  const std::string_view body = bytes.substr(chosen);
  varlo::cRtf document;
  varlo::ReadDocument(document, body, tables.markers);
  varlo::fuzz::CheckDocument(document, tables.markers, body.size());
  return 0;
}
