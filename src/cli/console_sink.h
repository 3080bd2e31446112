// The message sink of varlo-cli: warnings and the status line go to
// standard error in UTF-8; a run is never cancelled.
//
// It remembers whether a warning was shown, so that a run that skipped a
// missing document ends with exit code 1. Quiet, it keeps the status line
// to itself. It can draw the progress of the run's documents on a terminal,
// taking the line away before each message.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "base/message_sink.h"
#include "cli/terminal_progress.h"

namespace varlo::cli {

class ConsoleSink final : public MessageSink {
 public:
  void ShowWarning(std::string_view text) override;
  // Printed as a warning, but a run that only gave notices still succeeds.
  void ShowNotice(std::string_view text) override;
  void SetStatus(std::string_view text) override;
  [[nodiscard]] bool ReportProgress(int index, int count) override;

  [[nodiscard]] bool WarningShown() const { return warningShown_; }

  void SetQuiet(bool quiet) { quiet_ = quiet; }
  // From now on, the progress over `paths`, the run's documents.
  void DrawProgress(std::span<const std::string> paths);

 private:
  void EraseProgress();

  bool warningShown_ = false;
  bool quiet_ = false;
  std::unique_ptr<TerminalProgress> progress_;
};

}  // namespace varlo::cli
