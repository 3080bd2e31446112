#include "cli/dump_command.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "cli/argument_cursor.h"
#include "cli/cli_process.h"
#include "cli/run_options.h"
#include "cli/console_sink.h"
#include "cli/json_writer.h"
#include "base/code_page_1252.h"
#include "document/rtf_document.h"

namespace varlo::cli {
namespace {

const char* KindName(int kind) {
  switch (kind) {
    case MarkPage: return "page";
    case MarkFolio: return "folio";
    default: return "glyph";
  }
}

std::string PictureJson(const cPict* picture) {
  if (!picture) return "null";
  const PictBounds& b = picture->bounds();
  return "{\"kind\": " + std::to_string(picture->kind()) + ", \"width\": " +
         std::to_string(picture->width()) + ", \"height\": " + std::to_string(picture->height()) +
         ", \"bytes\": " + std::to_string(picture->byteCount()) + ", \"bounds\": [" +
         std::to_string(b.left) + ", " + std::to_string(b.top) + ", " + std::to_string(b.right) +
         ", " + std::to_string(b.bottom) + "], \"records\": " +
         std::to_string(picture->recordCount()) +
         ", \"valid\": " + (picture->valid() ? "true" : "false") + "}";
}

void WriteDocumentJson(const cRtf& document, std::ostream& out) {
  out << "{\"name\": " << JsonString(document.name) << ",\n \"text\": " << JsonString(document.text)
      << ",\n \"marks\": [";
  const char* separator = "";
  for (const cMark& mark : document.marks) {
    out << separator << "{\"pos\": " << mark.pos << ", \"kind\": \"" << KindName(mark.kind)
        << "\", \"number\": " << mark.number << ", \"side\": " << mark.side
        << ", \"picture\": " << PictureJson(mark.picture.get()) << "}";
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

}  // namespace

CliStatus RunDump(const char* programPath, std::span<char* const> arguments) {
  ArgumentCursor cursor(arguments);
  ProcessChoices choices;
  std::optional<std::string> documentPath;
  CliStatus status;
  while (!cursor.AtEnd()) {
    const std::string_view argument = cursor.Take();
    if (argument == "--rules") {
      const auto value = cursor.Value(argument, status);
      if (!value) return status;
      choices.rulesFile = *value;
    } else if (argument.starts_with("-") && argument.size() > 1) {
      return UnknownOption(argument);
    } else if (documentPath) {
      return CliStatus::Usage("dump takes one document");
    } else {
      documentPath = std::string(argument);
    }
  }
  if (!documentPath) return CliStatus::Usage("dump needs a document");

  Process process;
  ConsoleSink sink;
  status = SetUpProcess(process, programPath, choices, sink);
  if (!status.ok()) return status;

  std::error_code error;
  if (!std::filesystem::is_regular_file(*documentPath, error)) {
    return CliStatus::FileError("cannot read the document " + *documentPath);
  }
  cRtf document;
  document.Load(*documentPath, process.rules.markers);
  if (!document.loaded) return CliStatus::FileError("cannot read the document " + *documentPath);
  WriteDocumentJson(document, std::cout);
  return CliStatus::Success();
}

}  // namespace varlo::cli
