// What a corpus word list in runs makes of each document (the collector of
// WindowCore's corpus run): the sorted run of its result lines, made on the
// pool beside the scan, so that only the runs wait for the run's thread.
//
// A label that a later entry has again keeps its targets as a list until
// the corpus has been walked, since that entry is scanned into them (the
// recorder dropping what the first reading found already); Finish turns
// such lists into runs. A run's label id is the index of the first entry
// that has its label.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/rtf_document.h"
#include "results/target_runs.h"
#include "search/targets.h"

namespace varlo {

class IntoTargetRuns {
 public:
  using Scan = std::function<void(const cRtf& document, std::string_view label, cTargetList& targets)>;

  // One document's run, or its list when a later entry has its label.
  struct Made {
    std::unique_ptr<cTargetList> held;
    TargetRun run;
  };

  // `corpus` and `runs` outlive the collector.
  IntoTargetRuns(std::span<const std::string> corpus, TargetRuns& runs, Scan scan);

  // On any thread.
  [[nodiscard]] Made Make(const cRtf& document, std::string_view label, std::size_t index) const;
  void Keep(std::size_t index, Made made);
  void ScanInto(const cRtf& document, std::string_view label);
  // The lists held become runs.
  void Finish();

 private:
  struct Held {
    uint32_t id = 0;
    std::unique_ptr<cTargetList> targets;
  };

  std::vector<std::string> labels_;           // per entry; empty for an empty entry
  std::vector<bool> labelComesAgain_;         // per entry
  std::map<std::string, std::size_t> first_;  // the first entry of each label
  TargetRuns& runs_;
  Scan scan_;
  std::map<std::string, Held, std::less<>> held_;
};

}  // namespace varlo
