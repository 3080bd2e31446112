/*
 * Writes the occurrences of a target list to a byte sink as a table, a concordance or JSON.
 * `WriteExport` first collects all the rows, then hands them to the one writer for the chosen
 * format; `SaveExport` runs it between opening and finishing an atomic file. Texts stay in code
 * page 1252 until they are written, while a row's document path skips that conversion everywhere.
 */
#include "results/export_formats.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/code_page_1252.h"
#include "results/export_rows.h"
#include "results/json_string.h"

namespace varlo {
namespace {

// Side 0 is R and any other value V: folio 12 with side 0 gives "12R".
std::string FolioText(const MarkPosition& place) { return std::to_string(place.folio) + (place.side == 0 ? "R" : "V"); }

// The table's fields of a row, in the order of the header; code page 1252
// but for the document.
std::vector<std::string> TableFields(const OccurrenceRow& row) {
  return {row.target->key,
          std::to_string(row.target->Count()),
          row.document,
          std::to_string(row.place.page),
          FolioText(row.place),
          std::to_string(row.start),
          std::to_string(row.end),
          row.extract};
}

// Index of the document in both `TableFields` and `kTableHeader`; the three must change together,
// or the path is converted and another field is not.
constexpr std::size_t kDocumentField = 2;
const std::vector<std::string> kTableHeader = {"key", "count", "document", "page", "folio", "start", "end", "extract"};

// Tabs, line breaks and the other control characters as blanks.
std::string Blanked(std::string_view text) {
  std::string blanked(text);
  for (char& c : blanked) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
    // blanked too. One byte becomes one blank, so the length stays the same, which the padding in
    // `WriteKwic` relies on.
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return blanked;
}

// The field a"b becomes "a""b"; a field without a comma, quote or line break is returned as it is.
std::string CsvField(const std::string& utf8) {
  if (utf8.find_first_of(",\"\r\n") == std::string::npos) return utf8;
  std::string quoted = "\"";
  for (const char c : utf8) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

void WriteTable(const std::vector<OccurrenceRow>& rows, ExportFormat format, ByteSink& out) {
  const bool csv = format == ExportFormat::Csv;
  const auto writeLine = [&](const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const std::string utf8 = i == kDocumentField ? fields[i] : cp1252::ToUtf8(fields[i]);
      line += (i == 0 ? "" : csv ? "," : "\t") + (csv ? CsvField(utf8) : Blanked(utf8));
    }
    out.Write(line + (csv ? "\r\n" : "\n"));
  };
  writeLine(kTableHeader);
  for (const OccurrenceRow& row : rows) writeLine(TableFields(row));
}

void WriteKwic(const std::vector<OccurrenceRow>& rows, int width, ByteSink& out) {
  // The longest match has to be known before the first line is written, hence a pass of its own.
  std::size_t matchWidth = 0;
  for (const OccurrenceRow& row : rows) matchWidth = std::max(matchWidth, row.match.size());
  // `width` must not be negative, since the cast would make it huge. `RowOf` cuts both contexts to
  // at most this many bytes, so the subtractions below cannot wrap: with width 40, a left context
  // of 25 bytes gets 15 blanks.
  const auto columns = static_cast<std::size_t>(width);
  for (const OccurrenceRow& row : rows) {
    // Code page 1252 has one byte a character, so the padding is counted
    // before the conversion.
    const std::string line = std::string(columns - row.left.size(), ' ') + Blanked(row.left) + "  " +
                             Blanked(row.match) + std::string(matchWidth - row.match.size(), ' ') + "  " +
                             Blanked(row.right) + std::string(columns - row.right.size(), ' ') + "  ";
    // The path is added after the conversion and in the last columns, where its length cannot
    // disturb the alignment.
    out.Write(cp1252::ToUtf8(line) + row.document + "  p" + std::to_string(row.place.page) + "  f" +
              FolioText(row.place) + "\n");
  }
}

// The folio is a string because it carries its side letter; the page and the indices are plain
// numbers.
std::string JsonOccurrence(const OccurrenceRow& row) {
  return "{\"page\": " + std::to_string(row.place.page) + ", \"folio\": \"" + FolioText(row.place) +
         "\", \"start\": " + std::to_string(row.start) + ", \"end\": " + std::to_string(row.end) +
         ", \"extract\": " + JsonString(row.extract) + "}";
}

// Rows come grouped by target, in the order of the targets.
void WriteJson(const std::vector<OccurrenceRow>& rows, ByteSink& out) {
  out.Write("{\"targets\": [");
  const cTarget* current = nullptr;
  for (const OccurrenceRow& row : rows) {
    // Targets are told apart by address, not by key, so two targets with the same key get an
    // object each. The head of a new object first closes the one before it, if there is one.
    if (row.target != current) {
      out.Write(std::string(current ? "]},\n" : "\n") + "{\"key\": " + JsonString(row.target->key) +
                ", \"count\": " + std::to_string(row.target->Count()) +
                ", \"document\": " + JsonUtf8String(row.document) + ", \"occurrences\": [\n  ");
      current = row.target;
    } else {
      out.Write(",\n  ");
    }
    out.Write(JsonOccurrence(row));
  }
  // Closes the last target's object if one was opened; with no rows the result is {"targets": []}.
  out.Write(current ? "]}\n]}\n" : "]}\n");
}

}  // namespace

void WriteExport(const cTargetList& targets, std::string_view documentPath, const ExportChoices& choices,
                 ExtractDocuments& documents, ByteSink& out) {
  const OccurrenceRowChoices rowChoices{.extracts = choices.extracts, .width = choices.width, .only = choices.only};
  // Every document is read here, before the first byte goes to `out`.
  const std::vector<OccurrenceRow> rows = CollectOccurrenceRows(targets, documentPath, rowChoices, documents);
  switch (choices.format) {
    case ExportFormat::Tsv:
    case ExportFormat::Csv: WriteTable(rows, choices.format, out); break;
    case ExportFormat::Kwic: WriteKwic(rows, choices.width, out); break;
    case ExportFormat::Json: WriteJson(rows, out); break;
  }
}

WriteStatus SaveExport(const std::filesystem::path& path, WriteMode mode, const cTargetList& targets,
                       std::string_view documentPath, const ExportChoices& choices, ExtractDocuments& documents) {
  AtomicFileWriter out;
  const WriteStatus opened = out.Open(path, mode);
  // On a failed opening no document is read and nothing is written; otherwise the status of
  // `Finish` is the result.
  if (opened != WriteStatus::Saved) return opened;
  WriteExport(targets, documentPath, choices, documents, out);
  return out.Finish();
}

}  // namespace varlo
