// A corpus word list's target list built without holding every target at
// once: each document's targets become a sorted run of result lines, and
// the runs are merged into the list's order when the list is written.
//
// A run holds, for every target of one document label, its line of the
// target list (without its line end) and its key, sorted in the order of
// its sort code (SortKeyUp or SortRightKeyUp). Runs of different labels
// hold different targets, so the merge by key, then by label compared as
// bytes, gives every line exactly where sorting one list of all targets
// with that code would put it: the word list's final order is total.
//
// Runs stay in memory until those held pass a bound in bytes; the runs
// held are then merged into one, written to a temporary file of the
// system's temp folder (or of the folder given), and let go. The file is
// made anew under a name nobody holds and removed when the runs go,
// whether the run ended or broke off. Memory is thus the bound, the runs
// being made and one buffer a file run while merging. A file that cannot
// be made or written leaves the runs in memory: the list is the same, only
// memory grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_sink.h"
#include "search/targets.h"

namespace varlo {

// What a run's lines are made of: the order of the keys, and whether each
// line holds the number of occurrences, the file name and the references.
struct TargetRunForm {
  int sortCode = 0;
  bool references = true;
};

// The sorted lines of one label's targets, with what the status line counts.
struct TargetRun {
  uint32_t label = 0;  // the label's id among the runs of one TargetRuns
  std::string records;
  std::size_t targets = 0;
  int64_t occurrences = 0;
};

// The run of `targets`, all of one label, under the id `label`. Made on any
// thread.
[[nodiscard]] TargetRun MakeTargetRun(const cTargetList& targets, uint32_t label, const TargetRunForm& form);

// Where runs go once those held pass `heldBytes`.
struct RunSpill {
  static constexpr std::size_t kDefaultHeldBytes = std::size_t{32} << 20;
  std::size_t heldBytes = kDefaultHeldBytes;
  std::filesystem::path folder;  // empty: the system's temp folder
};

class TargetRuns {
 public:
  TargetRuns(const TargetRunForm& form, RunSpill spill);
  ~TargetRuns();
  TargetRuns(const TargetRuns&) = delete;
  TargetRuns& operator=(const TargetRuns&) = delete;

  [[nodiscard]] const TargetRunForm& Form() const { return form_; }

  // Takes the run of the label `labelText`, which no other run holds.
  void Add(TargetRun run, std::string labelText);

  [[nodiscard]] std::size_t Targets() const { return targets_; }
  [[nodiscard]] int64_t Occurrences() const { return occurrences_; }

  // Every line of every run, in the list's order. It may be walked again.
  void Merge(const std::function<void(std::string_view line)>& take) const;

 private:
  class Cursor;
  class FileCursor;
  class MemoryCursor;
  struct Segment {
    std::streamoff offset = 0;
    std::size_t bytes = 0;
  };

  // Merges the runs of `cursors` record by record into `take`.
  void MergeRecords(std::vector<std::unique_ptr<Cursor>>& cursors,
                    const std::function<void(std::string_view record, std::string_view line)>& take) const;
  void SpillHeld();
  [[nodiscard]] bool OpenFile();
  void RemoveFile();

  TargetRunForm form_;
  RunSpill spill_;
  std::vector<std::string> labels_;  // by id
  std::vector<TargetRun> held_;
  std::size_t heldBytes_ = 0;
  std::vector<Segment> spilled_;
  std::filesystem::path filePath_;
  mutable std::fstream file_;
  bool spillFailed_ = false;
  std::size_t targets_ = 0;
  int64_t occurrences_ = 0;
};

// The target list section written from the runs, as WriteTargetList writes
// it from one list of the same targets in the same order.
void WriteTargetRuns(const TargetRuns& runs, ByteSink& out);

}  // namespace varlo
