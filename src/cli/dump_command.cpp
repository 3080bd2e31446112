/*
 * Loads one document and prints its model as a single JSON object on standard output. RunDump
 * reads the arguments into DumpOptions, sets up the process, whose rules supply the markers that
 * loading needs, and writes once the document has loaded, so a failure on the way returns a status
 * with no JSON begun. The help comes from the same option table.
 */
#include "cli/dump_command.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "base/code_page_1252.h"
#include "cli/cli_process.h"
#include "cli/console_sink.h"
#include "cli/shared_rows.h"
#include "document/rtf_document.h"
#include "results/json_string.h"

namespace varlo::cli {
namespace {

// Any kind other than page and folio is reported as a glyph, so a new mark kind needs its own case
// here.
const char* KindName(int kind) {
  switch (kind) {
    case MarkPage: return "page";
    case MarkFolio: return "folio";
    default: return "glyph";
  }
}

// A metafile's mapping mode, or the image format.
std::string KindOf(const cPict& picture) {
  // The quotes are part of the returned text because PictureJson inserts it as it stands. The
  // field is thus a JSON string for an image and a bare number for a metafile.
  switch (picture.format()) {
    case PictFormat::Png: return "\"png\"";
    case PictFormat::Jpeg: return "\"jpeg\"";
    default: return std::to_string(picture.kind());
  }
}

// A mark without a picture gets a JSON null, so the "picture" key is present in every mark.
std::string PictureJson(const cPict* picture) {
  if (!picture) return "null";
  const PictBounds& b = picture->bounds();
  return "{\"kind\": " + KindOf(*picture) + ", \"width\": " + std::to_string(picture->width()) +
         ", \"height\": " + std::to_string(picture->height()) + ", \"bytes\": " + std::to_string(picture->byteCount()) +
         ", \"bounds\": [" + std::to_string(b.left) + ", " + std::to_string(b.top) + ", " + std::to_string(b.right) +
         ", " + std::to_string(b.bottom) + "], \"records\": " + std::to_string(picture->recordCount()) +
         ", \"valid\": " + (picture->valid() ? "true" : "false") + "}";
}

void WriteDocumentJson(const cRtf& document, std::ostream& out) {
  out << "{\"name\": " << JsonString(document.name) << ",\n \"text\": " << JsonString(document.text)
      << ",\n \"marks\": [";
  // The separator is empty for the first item and set after it, so an empty list gives [] and no
  // comma trails.
  const char* separator = "";
  for (const cMark& mark : document.marks) {
    out << separator << "{\"pos\": " << mark.pos << ", \"kind\": \"" << KindName(mark.kind)
        << "\", \"number\": " << mark.number << ", \"side\": " << mark.side
        << ", \"picture\": " << PictureJson(mark.picture) << "}";
    separator = ",\n           ";
  }
  out << "],\n \"notes\": [";
  separator = "";
  for (const cNote& note : document.notes) {
    out << separator << "{\"page\": " << note.page << ", \"text\": " << JsonString(note.text) << "}";
    separator = ", ";
  }
  out << "],\n \"lines\": [";
  separator = "";
  for (const cLine& line : document.lines.entries()) {
    out << separator << "[" << line.start << ", " << line.length << "]";
    separator = ", ";
  }
  out << "]}\n";
}

struct DumpOptions {
  ProcessChoices process;
  std::optional<std::string> documentPath;
};

// The callbacks hold a reference to `o`, which must outlive the table.
CommandTable DumpTable(DumpOptions& o) {
  return {.groups = {{{}, {RulesRow(o.process)}}},
          .bare =
              [&o](std::string_view argument) {
                // A second document is refused here instead of replacing the first.
                if (o.documentPath) return CliStatus::Usage("dump takes one document");
                o.documentPath = std::string(argument);
                return CliStatus::Success();
              },
          .check = [&o] { return o.documentPath ? CliStatus::Success() : CliStatus::Usage("dump needs a document"); }};
}

}  // namespace

std::vector<OptionGroupText> DumpHelp() { return HelpOf(DumpTable); }

CliStatus RunDump(const char* programPath, std::span<char* const> arguments) {
  DumpOptions o;
  CliStatus status = ReadCommandLine(DumpTable(o), arguments);
  if (!status.ok()) return status;
  // The table's check has passed by now, so the path is set and can be dereferenced.
  const std::string& documentPath = *o.documentPath;

  Process process;
  ConsoleSink sink;
  status = SetUpProcess(process, programPath, o.process, sink);
  if (!status.ok()) return status;

  std::error_code error;
  // With the error code given, a path that cannot be examined yields false instead of throwing; a
  // directory is turned down too.
  if (!std::filesystem::is_regular_file(documentPath, error)) {
    return CliStatus::FileError("cannot read the document " + documentPath);
  }
  cRtf document;
  document.Load(documentPath, process.rules.markers);
  if (!document.loaded) return CliStatus::FileError("cannot read the document " + documentPath);
  WriteDocumentJson(document, std::cout);
  return CliStatus::Success();
}

}  // namespace varlo::cli
