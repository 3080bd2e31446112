/*
 * Forwards warnings to the UI services and status texts to the label; while no label is set,
 * status texts are dropped.
 */
#include "ui/platform/window_sink.h"

#include <QLabel>

#include "ui/platform/qt_text.h"
#include "ui/platform/ui_services.h"

namespace varlo {

void WindowSink::ShowWarning(std::string_view text) { ui_.Warn(&window_, ToQString(text)); }

void WindowSink::SetStatus(std::string_view text) {
  if (status_ != nullptr) status_->setText(ToQString(text));
}

bool WindowSink::ReportProgress(int, int) { return true; }

}  // namespace varlo
