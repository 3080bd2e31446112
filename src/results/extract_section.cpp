/*
 * Writes extracts to a sink, switching the main document as their labels demand. WriteExtracts
 * walks the extracts once, while a CurrentDocument keeps the path, name and state of the document
 * at hand and supplies the text and places to quote. Extracts without a label have to come first,
 * since the first switch to another file closes the window's document and nothing reopens it.
 */
#include "results/extract_section.h"

#include <algorithm>
#include <optional>
#include <string>

#include "document/view_positions.h"
#include "results/file_name.h"
#include "results/reference_format.h"
#include "search/document_label.h"

namespace varlo {
namespace {

void WriteWithLineEnds(std::string_view bytes, ByteSink& out) {
  std::string converted;
  converted.reserve(bytes.size());
  for (const char c : bytes) {
    if (IsLineBreakByte(static_cast<unsigned char>(c))) {
      converted += "\r\n";
    } else {
      converted += c;
    }
  }
  out.Write(converted);
}

// The document the extracts are being quoted from.
class CurrentDocument {
 public:
  CurrentDocument(std::string_view path, ExtractDocuments& documents)
      : path_(path), name_(FileNameOf(path)), documents_(documents) {}

  // Makes the file of `label` the current document, unless it is already.
  void SwitchTo(std::string_view label) {
    std::string path = LabelToPath(label);
    // A path whose opening failed is kept in path_ too, so the next extracts of that file return
    // here with available_ still false and the file is not tried again for each of them.
    if (path == path_) return;
    documents_.CloseDocument();
    available_ = documents_.OpenDocument(path);
    path_ = std::move(path);
    name_ = LabelFileName(label);
    // The index was built from the old document's text and would give wrong view positions in the
    // new one.
    views_.reset();
    changed_ = true;
  }

  [[nodiscard]] bool Available() const { return available_; }
  [[nodiscard]] bool Changed() const { return changed_; }
  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] std::string_view Text() const { return documents_.MainText(); }

  [[nodiscard]] MarkPosition PlaceOf(int32_t first) {
    // Built when a document's first place is asked for, so no text is indexed when references are
    // not wanted.
    if (!views_) views_.emplace(Text());
    return documents_.PositionInfo(views_->ViewOf(static_cast<std::size_t>(std::max(first, 0))));
  }

 private:
  std::string path_;
  std::string name_;
  ExtractDocuments& documents_;
  std::optional<ViewPositionIndex> views_;
  bool available_ = true;
  bool changed_ = false;
};

}  // namespace

void WriteExtracts(std::span<const Extract> extracts, bool references, std::string_view documentPath,
                   ExtractDocuments& documents, ByteSink& out) {
  CurrentDocument current(documentPath, documents);
  for (const Extract& extract : extracts) {
    if (!extract.label.empty()) current.SwitchTo(extract.label);
    if (!current.Available()) continue;
    WriteWithLineEnds(ExtractBytes(current.Text(), extract.first, extract.last), out);
    if (references) {
      const MarkPosition place = current.PlaceOf(extract.first);
      out.Write("\t" + current.Name() + "\t" + FormatReference(place.page, place.folio, place.side) + "\r\n\r\n");
    } else {
      out.Write("\t\r\n");
    }
  }
  if (current.Changed()) documents.CloseDocument();
}

}  // namespace varlo
