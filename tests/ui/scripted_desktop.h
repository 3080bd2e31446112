// What every form test stands on: a temporary program folder, the process
// values, scripted answers to every dialog and the desktop they make, a sink
// that records what a core reports, and whole files read and written as
// bytes.
//
// Nothing is shared between sessions: each has its own folder, removed with
// it.
#pragma once

#include <QDialog>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_sink.h"
#include "app/process.h"
#include "scripted_ui_services.h"
#include "ui/forms/desktop.h"

namespace varlo::testing {

// Keeps every warning and the last status line; lets every run go on.
class RecordingSink final : public MessageSink {
 public:
  void ShowWarning(std::string_view text) override { warnings.emplace_back(text); }
  void SetStatus(std::string_view text) override { status = text; }
  [[nodiscard]] bool ReportProgress(int, int) override { return true; }

  std::vector<std::string> warnings;
  std::string status;
};

inline void WriteFile(const QString& path, const std::string& bytes) {
  std::ofstream out(path.toStdString(), std::ios::binary);
  out << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string ReadFile(const QString& path) { return ReadFile(std::filesystem::path(path.toStdString())); }

struct ScriptedDesktop {
  ScriptedDesktop() { process.programFolder = folder.path().toStdString() + "/"; }

  // Answers every modal dialog with `script`, run while the dialog is on
  // screen; the dialog's result is what its own buttons made it.
  void OnDialogs(std::function<void(QDialog&)> script) {
    ui.onDialog = [script = std::move(script)](QDialog& dialog) {
      dialog.show();
      script(dialog);
      const int result = dialog.result();
      dialog.hide();
      return result;
    };
  }

  [[nodiscard]] QString InFolder(const QString& name) const { return folder.filePath(name); }

  QTemporaryDir folder;
  Process process;
  ScriptedUiServices ui;
  Desktop desktop{process, ui};
};

}  // namespace varlo::testing
