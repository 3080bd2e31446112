// A desktop of its own for one test: a temporary program folder holding the
// settings file, scripted answers to every dialog, the start form, and the
// main windows the test opens, all destroyed with the session.
#pragma once

#include <QDialog>
#include <QPointer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "scripted_desktop.h"
#include "ui/forms/desktop.h"
#include "ui/forms/frm_main.h"
#include "ui/forms/frm_start.h"

namespace varlo::test {

class UiSession : public ScriptedDesktop {
 public:
  UiSession() {
    process.settingsFile = SettingsPath().toStdString();
    desktop.start = &start;
  }
  ~UiSession() {
    if (desktop.mainWindows) {
      const std::vector<TfrmMain*> open = *desktop.mainWindows;
      for (TfrmMain* window : open) delete window;
    }
  }

  // A new main window, shown; the shared dialogs are made after the first.
  TfrmMain* OpenWindow() {
    auto* window = new TfrmMain(desktop);
    if (desktop.info == nullptr) CreateSharedDialogs(desktop);
    window->show();
    return window;
  }

  [[nodiscard]] QString SettingsPath() const { return folder.filePath("Varlo.ini"); }
  [[nodiscard]] std::filesystem::path Root() const { return folder.path().toStdString(); }

  // Writes `bytes` to `name` (folders made as needed) in the session's
  // folder and returns its path.
  std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path path = Root() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // As a modal loop does, every dialog starts rejected before `script`
  // answers it.
  void OnDialogs(std::function<void(QDialog&)> script) {
    ScriptedDesktop::OnDialogs([script = std::move(script)](QDialog& dialog) {
      dialog.setResult(QDialog::Rejected);
      script(dialog);
    });
  }

  TfrmStart start;
};

// Closes `window` as its close box would and waits until it is destroyed.
inline bool CloseAndWait(TfrmMain* window) {
  QPointer<TfrmMain> watched(window);
  window->close();
  for (int i = 0; i < 100 && !watched.isNull(); ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  return watched.isNull();
}

}  // namespace varlo::test
