#include "results/target_list_section.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "base/parallel_tasks.h"
#include "results/reference_format.h"
#include "search/document_label.h"
#include "search/word_list_prefetch.h"

namespace varlo {

namespace {

// TargetListPieces hands its lines to the sink in pieces of about this
// size, built in one buffer.
constexpr std::size_t kPieceBytes = std::size_t{1} << 16;
// A piece of the list is a run of consecutive targets whose lines are
// built in one buffer on one thread: closed once it holds this many
// occurrences or this many targets, so that pieces cost about alike
// whether the list holds a few frequent targets or many rare ones.
constexpr std::size_t kPieceOccurrences = std::size_t{1} << 14;
constexpr std::size_t kPieceTargets = 1024;
// Pieces built at once per thread before they are written, which bounds
// the memory of the buffers whatever the size of the list.
constexpr std::size_t kPiecesPerThread = 4;
constexpr std::size_t kPlacesAhead = 8;  // occurrences
constexpr std::size_t kReferenceBytes = 4096;

// The first target of every piece of `targets`, then the list's size.
std::vector<std::size_t> PieceStarts(const cTargetList& targets, bool references) {
  std::vector<std::size_t> starts{0};
  std::size_t occurrences = 0;
  for (std::size_t t = 0; t < targets.size(); ++t) {
    if (references) occurrences += targets[t].starts.size();
    if (occurrences >= kPieceOccurrences || t + 1 - starts.back() >= kPieceTargets) {
      starts.push_back(t + 1);
      occurrences = 0;
    }
  }
  if (starts.back() != targets.size()) starts.push_back(targets.size());
  return starts;
}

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
  // each is asked for a few occurrences ahead. The references, one at
  // nearly every occurrence, gather on the stack and join the line a few
  // thousand bytes at a time.
  const cStarts& starts = target.starts;
  std::optional<PageFolio> remembered;
  char gathered[kReferenceBytes];
  char* at = gathered;
  for (std::size_t k = 0; k < starts.size(); ++k) {
    if (k + kPlacesAhead < starts.size()) PrefetchForRead(starts.PlaceStoredAt(k + kPlacesAhead));
    const PageFolio& place = starts.PlaceAt(k);
    if (place == remembered) continue;
    remembered = place;
    if (gathered + sizeof gathered - at < static_cast<std::ptrdiff_t>(1 + kMostReferenceBytes)) {
      line.append(gathered, static_cast<std::size_t>(at - gathered));
      at = gathered;
    }
    *at++ = '\t';
    at = PutReference(at, place.page, place.folio, place.side);
  }
  line.append(gathered, static_cast<std::size_t>(at - gathered));
}

std::string FormatTargetLine(const cTarget& target, bool references) {
  std::string line;
  AppendTargetLine(line, target, references);
  return line;
}

// The pieces are built a few per thread at a time and written in list
// order, each as soon as its round is built.
void WriteTargetList(const cTargetList& targets, bool references, int threads, ByteSink& out) {
  const std::vector<std::size_t> starts = PieceStarts(targets, references);
  const std::size_t pieces = starts.size() - 1;
  const std::size_t round = static_cast<std::size_t>(std::max(threads, 1)) * kPiecesPerThread;
  std::vector<std::string> built(std::min(pieces, round));
  for (std::size_t first = 0; first < pieces; first += round) {
    const std::size_t count = std::min(round, pieces - first);
    RunTasks(threads, count, [&](std::size_t k) {
      std::string& piece = built[k];
      piece.clear();
      for (std::size_t t = starts[first + k]; t < starts[first + k + 1]; ++t) {
        AppendTargetLine(piece, targets[t], references);
        piece += "\r\n";
      }
    });
    for (std::size_t k = 0; k < count; ++k) out.Write(built[k]);
  }
  out.Write("\r\n");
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
