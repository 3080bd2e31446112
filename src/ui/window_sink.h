// Where a main window's core reports: warnings in message boxes over the
// window, the summary of a run on its status line.
#pragma once

#include "app/message_sink.h"

class QLabel;
class QWidget;

namespace varlo {

class UiServices;

class WindowSink final : public MessageSink {
 public:
  WindowSink(UiServices& ui, QWidget& window) : ui_(ui), window_(window) {}

  void SetStatusLabel(QLabel* label) { status_ = label; }

  void ShowWarning(std::string_view text) override;
  void SetStatus(std::string_view text) override;
  // Corpus runs, the only runs long enough to report progress, come with
  // the corpus commands; until they show a progress dialog nothing cancels.
  [[nodiscard]] bool ReportProgress(int index, int count) override;

 private:
  UiServices& ui_;
  QWidget& window_;
  QLabel* status_ = nullptr;
};

}  // namespace varlo
