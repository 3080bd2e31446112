// A sink that records what a core reports: every warning, every status line
// (the last one apart, as a status bar would show it) and every progress
// report. Every run goes on unless `answerProgress` says otherwise.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/message_sink.h"

namespace varlo::test {

class RecordingSink final : public MessageSink {
 public:
  void ShowWarning(std::string_view text) override { warnings.emplace_back(text); }
  void SetStatus(std::string_view text) override {
    status = text;
    statuses.emplace_back(text);
  }
  [[nodiscard]] bool ReportProgress(int index, int count) override {
    progress.emplace_back(index, count);
    return answerProgress ? answerProgress(index, count) : true;
  }

  std::vector<std::string> warnings;
  std::string status;
  std::vector<std::string> statuses;
  std::vector<std::pair<int, int>> progress;  // (document index from 1, count)
  std::function<bool(int index, int count)> answerProgress;
};

}  // namespace varlo::test
