// What the core needs from whoever shows it to the user: warnings, the
// status line and the progress of long runs.
//
// The desktop program implements it with message boxes, the status bar and
// a progress dialog; varlo-cli with standard error; tests with recorders.
// Texts are code page 1252 and already translated.
#pragma once

#include <string_view>

namespace varlo {

class MessageSink {
 public:
  virtual ~MessageSink() = default;

  // A message box captioned "Varlo" with the warning icon.
  virtual void ShowWarning(std::string_view text) = 0;
  // A message that tells of no failure (what reading a file changed): shown
  // as a warning is, where the sink does not tell the two apart.
  virtual void ShowNotice(std::string_view text) { ShowWarning(text); }
  virtual void SetStatus(std::string_view text) = 0;
  // Document `index` (from 1) of `count` is about to be read. Returns false
  // when the user has asked to cancel the run.
  [[nodiscard]] virtual bool ReportProgress(int index, int count) = 0;
};

}  // namespace varlo
