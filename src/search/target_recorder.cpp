#include "search/target_recorder.h"

#include <algorithm>

#include "orthography/compared_forms.h"

namespace varlo {

namespace {

// A batch this long is searched through a set rather than from end to end.
constexpr std::size_t kBatchListLimit = 16;

}  // namespace

TargetRecorder::TargetRecorder(cTargetList& targets, const RuleTables& tables, ResultForm resultForm,
                               bool showSymbols, const PagePositions& pages,
                               std::string_view label)
    : targets_(targets),
      tables_(tables),
      resultForm_(resultForm),
      showSymbols_(showSymbols),
      pages_(pages),
      label_(label),
      earlierScans_(!targets.empty()) {}

void TargetRecorder::BeginBatch() {
  batchList_.clear();
  if (!batchSet_.empty()) batchSet_ = {};
}

bool TargetRecorder::HasStartInBatch(const cTarget* target, int32_t start) {
  const std::pair<const cTarget*, int32_t> place{target, start};
  if (!batchSet_.empty()) return !batchSet_.insert(place).second;
  if (std::find(batchList_.begin(), batchList_.end(), place) != batchList_.end()) return true;
  batchList_.push_back(place);
  if (batchList_.size() > kBatchListLimit) {
    batchSet_.insert(batchList_.begin(), batchList_.end());
    batchList_.clear();
  }
  return false;
}

bool TargetRecorder::HasStartFromEarlierScan(const cTarget* target, int32_t start) {
  if (!earlierScans_) return false;
  const std::size_t before = heldBefore_.try_emplace(target, target->starts.size()).first->second;
  const auto earlier = target->starts.begin() + static_cast<std::ptrdiff_t>(before);
  return std::any_of(target->starts.begin(), earlier,
                     [start](const cStart& s) { return s.start == start; });
}

OccurrenceRef TargetRecorder::Record(const cMatch& match, int32_t n) {
  const std::string key = TargetKeyText(tables_, match.wordStart, n, static_cast<int>(resultForm_), showSymbols_);
  return RecordIn(TargetOf(key, match, n), match);
}

cTarget& TargetRecorder::TargetOf(std::string_view key, const cMatch& match, int32_t n) {
  bool created = false;
  cTarget& target = targets_.FindOrAdd(label_, key, created);
  if (created) {
    target.span = n;
    target.stringIndex = match.stringIndex;
  }
  return target;
}

OccurrenceRef TargetRecorder::RecordIn(cTarget& target, const cMatch& match) {
  if (HasStartFromEarlierScan(&target, match.start) || HasStartInBatch(&target, match.start)) {
    return {};
  }
  Fill(target.starts.emplace_back(), match);
  return {&target, target.starts.size() - 1};
}

void TargetRecorder::Fill(cStart& occurrence, const cMatch& match) const {
  const PageFolio where = pages_.At(match.start);
  occurrence.start = match.start;
  occurrence.length = match.length;
  occurrence.contextStart = match.contextStart;
  occurrence.contextLength = match.contextLength;
  occurrence.contextIndex = match.contextIndex;
  occurrence.contextSize = match.contextSize;
  occurrence.page = where.page;
  occurrence.folio = where.folio;
  occurrence.side = where.side;
  occurrence.paragraphStart = match.paragraphStart;
  occurrence.paragraphEnd = match.paragraphEnd;
  occurrence.sentenceStart = match.sentenceStart;
  occurrence.sentenceEnd = match.sentenceEnd;
  occurrence.wordStart = match.wordStartIndex;
  occurrence.wordEnd = match.wordEndIndex;
}

}  // namespace varlo
