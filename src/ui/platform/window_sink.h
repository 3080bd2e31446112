// Where a main window's reports end: warnings in message boxes over the
// window, the summary of a run on its status line. The window's corpus
// progress stands in front of it and answers the progress reports itself.
#pragma once

#include "base/message_sink.h"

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
  // Never cancels: a run that reports here has no dialog to cancel it.
  [[nodiscard]] bool ReportProgress(int index, int count) override;

 private:
  UiServices& ui_;
  QWidget& window_;
  QLabel* status_ = nullptr;
};

}  // namespace varlo
