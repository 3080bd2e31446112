// UiServices for tests: answers from a script and a record of every call,
// so that no test ever runs a modal loop.
//
// Each kind of answer is taken from the front of its own queue; an empty
// queue answers Cancel, no file, a rejected dialog. A dialog can also be
// handed to `onDialog`, which looks at it and gives its result.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/platform/ui_services.h"

namespace varlo::test {

class ScriptedUiServices final : public UiServices {
 public:
  enum class Kind { Warning, Error, Question, OpenFile, SaveFile, Dialog, Desktop };
  struct Call {
    Kind kind;
    QString text;  // the message, the question, the dialog's object name or the path opened
    FileDialogRequest request;
    QString title;  // of a question; empty for one captioned "Varlo"
  };

  void Warn(QWidget* parent, const QString& text) override;
  void ReportError(QWidget* parent, const QString& text) override;
  [[nodiscard]] Answer Ask(QWidget* parent, const QString& text, const QString& title = {}) override;
  [[nodiscard]] std::optional<QString> ChooseFileToOpen(QWidget* parent, const FileDialogRequest& request) override;
  [[nodiscard]] std::optional<QString> ChooseFileToSave(QWidget* parent, const FileDialogRequest& request) override;
  [[nodiscard]] int ShowModal(QDialog& dialog) override;
  [[nodiscard]] bool OpenWithDesktop(const QString& path) override;

  // The texts of the calls of one kind, in order.
  [[nodiscard]] QStringList Texts(Kind kind) const;

  std::deque<Answer> answers;
  std::deque<std::optional<QString>> files;
  std::function<int(QDialog&)> onDialog;
  bool desktopOpens = true;
  std::vector<Call> calls;
};

}  // namespace varlo::test
