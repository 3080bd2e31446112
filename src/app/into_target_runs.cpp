/*
 * Scans documents and hands the targets found to a shared TargetRuns under their label. When no
 * later corpus entry has the same label, Make builds the run at once; otherwise Keep holds the
 * list, ScanInto scans into that same list, and Finish turns it into a run. Keep replaces a list
 * already held, so for one label it must come before ScanInto.
 */
#include "app/into_target_runs.h"

#include <utility>

#include "search/document_label.h"

namespace varlo {

IntoTargetRuns::IntoTargetRuns(std::span<const std::string> corpus, TargetRuns& runs, Scan scan)
    : labels_(corpus.size()), labelComesAgain_(corpus.size(), false), runs_(runs), scan_(std::move(scan)) {
  std::map<std::string, std::size_t> last;
  for (std::size_t i = 0; i < corpus.size(); ++i) {
    if (corpus[i].empty()) continue;
    labels_[i] = DocumentLabel(corpus[i]);
    first_.try_emplace(labels_[i], i);
    last[labels_[i]] = i;
  }
  for (std::size_t i = 0; i < corpus.size(); ++i) {
    // For the labels X, Y, X the last X stands at 2, so only entry 0 is marked.
    labelComesAgain_[i] = !labels_[i].empty() && last[labels_[i]] > i;
  }
}

IntoTargetRuns::Made IntoTargetRuns::Make(const cRtf& document, std::string_view label, std::size_t index) const {
  auto targets = std::make_unique<cTargetList>();
  scan_(document, label, *targets);
  if (labelComesAgain_[index]) return {.held = std::move(targets), .run = {}};
  return {.held = nullptr, .run = MakeTargetRun(*targets, static_cast<uint32_t>(index), runs_.Form())};
}

void IntoTargetRuns::Keep(std::size_t index, Made made) {
  if (made.held) {
    held_[labels_[index]] = {.id = static_cast<uint32_t>(index), .targets = std::move(made.held)};
    return;
  }
  runs_.Add(std::move(made.run), labels_[index]);
}

void IntoTargetRuns::ScanInto(const cRtf& document, std::string_view label) {
  auto [at, added] = held_.try_emplace(std::string(label));
  Held& held = at->second;
  if (added) {
    // The label's first entry was not read, or this is no corpus entry.
    const auto first = first_.find(std::string(label));
    held.id = static_cast<uint32_t>(first != first_.end() ? first->second : 0);
    held.targets = std::make_unique<cTargetList>();
  }
  scan_(document, label, *held.targets);
}

void IntoTargetRuns::Finish() {
  for (auto& [label, held] : held_) runs_.Add(MakeTargetRun(*held.targets, held.id, runs_.Form()), label);
  // Emptied so that a second call does not add the same runs again.
  held_.clear();
}

}  // namespace varlo
