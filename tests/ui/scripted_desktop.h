// What every form test stands on: a temporary program folder, the process
// values, scripted answers to every dialog and the desktop they make, a sink
// that records what a core reports, and whole files read and written as
// bytes at the paths Qt gives.
//
// Nothing is shared between sessions: each has its own folder, removed with
// it.
#pragma once

#include <QDialog>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/process.h"
#include "base/message_sink.h"
#include "scripted_ui_services.h"
#include "support/file_bytes.h"
#include "support/recording_sink.h"
#include "ui/forms/desktop.h"

namespace varlo::test {

// Keeps every warning and the last status line; lets every run go on.
// The whole-file helpers for the paths Qt gives.
inline void WriteFile(const QString& path, const std::string& bytes) { WriteFileBytes(path.toStdString(), bytes); }
inline std::string ReadFile(const QString& path) { return ReadFileBytes(path.toStdString()); }
inline std::string ReadFile(const std::filesystem::path& path) { return ReadFileBytes(path); }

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

}  // namespace varlo::test
