// The message sink of varlo-cli: warnings and the status line go to
// standard error in UTF-8; a run is never cancelled.
//
// It remembers whether a warning was shown, so that a run that skipped a
// missing document ends with exit code 1.
#pragma once

#include "base/message_sink.h"

namespace varlo::cli {

class ConsoleSink final : public MessageSink {
 public:
  void ShowWarning(std::string_view text) override;
  void SetStatus(std::string_view text) override;
  [[nodiscard]] bool ReportProgress(int, int) override { return true; }

  [[nodiscard]] bool WarningShown() const { return warningShown_; }

 private:
  bool warningShown_ = false;
};

}  // namespace varlo::cli
