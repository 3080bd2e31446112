#include "results/target_list_section.h"

#include <optional>

#include "results/reference_format.h"
#include "search/document_label.h"
#include "search/word_list_prefetch.h"

namespace varlo {

namespace {

// Lines go to the sink in pieces of about this size, built in one buffer.
constexpr std::size_t kPieceBytes = std::size_t{1} << 16;
constexpr std::size_t kPlacesAhead = 8;  // occurrences

}  // namespace

void AppendTargetLine(std::string& line, const cTarget& target, bool references) {
  line += target.key;
  if (!references) return;
  line += '\t';
  line += std::to_string(target.Count());
  if (target.HasLabel()) {
    line += '\t';
    line += LabelFileName(target.label);
  }
  // The places of a target's occurrences lie far apart in a large list:
  // each is asked for a few occurrences ahead.
  const cStarts& starts = target.starts;
  std::optional<PageFolio> remembered;
  for (std::size_t k = 0; k < starts.size(); ++k) {
    if (k + kPlacesAhead < starts.size()) PrefetchForRead(starts.PlaceStoredAt(k + kPlacesAhead));
    const PageFolio& place = starts.PlaceAt(k);
    if (place == remembered) continue;
    remembered = place;
    line += '\t';
    AppendReference(line, place.page, place.folio, place.side);
  }
}

std::string FormatTargetLine(const cTarget& target, bool references) {
  std::string line;
  AppendTargetLine(line, target, references);
  return line;
}

void WriteTargetList(const cTargetList& targets, bool references, ByteSink& out) {
  TargetListPieces pieces(out);
  for (std::size_t t = 0; t < targets.size(); ++t) {
    AppendTargetLine(pieces.Line(), targets[t], references);
    pieces.EndLine();
  }
  pieces.End();
}

void TargetListPieces::EndLine() {
  piece_ += "\r\n";
  if (piece_.size() >= kPieceBytes) {
    out_.Write(piece_);
    piece_.clear();
  }
}

void TargetListPieces::End() {
  piece_ += "\r\n";
  out_.Write(piece_);
  piece_.clear();
}

}  // namespace varlo
