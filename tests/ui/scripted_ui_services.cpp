/*
 * Notes each request in `calls` before it is answered, so the record keeps the order of the
 * requests even when a dialog's script makes further ones. The answers come from state the test
 * fills in beforehand. Opening and saving a file draw on the one queue `files`, so a test must
 * queue its paths in the order the choosers will run.
 */
#include "scripted_ui_services.h"

#include <QDialog>
#include <QStringList>

namespace varlo::test {
namespace {

// The parameter doubles as the result: the front is copied into it before pop_front destroys the
// element.
template <typename T>
T TakeFront(std::deque<T>& queue, T fallback) {
  if (queue.empty()) return fallback;
  fallback = queue.front();
  queue.pop_front();
  return fallback;
}

}  // namespace

void ScriptedUiServices::Warn(QWidget*, const QString& text) { calls.push_back({Kind::Warning, text, {}, {}}); }

void ScriptedUiServices::ReportError(QWidget*, const QString& text) { calls.push_back({Kind::Error, text, {}, {}}); }

Answer ScriptedUiServices::Ask(QWidget*, const QString& text, const QString& title) {
  calls.push_back({Kind::Question, text, {}, title});
  return TakeFront(answers, Answer::Cancel);
}

std::optional<QString> ScriptedUiServices::ChooseFileToOpen(QWidget*, const FileDialogRequest& request) {
  calls.push_back({Kind::OpenFile, {}, request, {}});
  return TakeFront(files, std::optional<QString>());
}

std::optional<QString> ScriptedUiServices::ChooseFileToSave(QWidget*, const FileDialogRequest& request) {
  calls.push_back({Kind::SaveFile, {}, request, {}});
  return TakeFront(files, std::optional<QString>());
}

int ScriptedUiServices::ShowModal(QDialog& dialog) {
  calls.push_back({Kind::Dialog, dialog.objectName(), {}, {}});
  return onDialog ? onDialog(dialog) : QDialog::Rejected;
}

bool ScriptedUiServices::OpenWithDesktop(const QString& path) {
  calls.push_back({Kind::Desktop, path, {}, {}});
  return desktopOpens;
}

QStringList ScriptedUiServices::Texts(Kind kind) const {
  QStringList texts;
  for (const Call& call : calls) {
    if (call.kind == kind) texts << call.text;
  }
  return texts;
}

}  // namespace varlo::test
