/*
 * Turns messages from code page 1252 into UTF-8 on standard error, erasing the progress line first
 * if DrawProgress has made one.
 */
#include "cli/console_sink.h"

#include <iostream>

#include "base/code_page_1252.h"

namespace varlo::cli {

void ConsoleSink::ShowWarning(std::string_view text) {
  warningShown_ = true;
  ShowNotice(text);
}

void ConsoleSink::ShowNotice(std::string_view text) {
  EraseProgress();
  std::cerr << cp1252::ToUtf8(text) << '\n';
}

void ConsoleSink::SetStatus(std::string_view text) {
  if (quiet_) return;
  EraseProgress();
  std::cerr << cp1252::ToUtf8(text) << '\n';
}

bool ConsoleSink::ReportProgress(int index, int) {
  // Report 1 shows 0, the value DrawProgress starts with; without DrawProgress there is nothing to
  // update.
  if (progress_) progress_->Show(index - 1);
  return true;
}

void ConsoleSink::DrawProgress(std::span<const std::string> paths) {
  progress_ = std::make_unique<TerminalProgress>(paths);
  progress_->Show(0);
}

void ConsoleSink::EraseProgress() {
  if (progress_) progress_->Erase();
}

}  // namespace varlo::cli
