// Everything a form asks of the user or of the desktop outside its own
// widgets: message boxes, questions, file dialogs, modal dialogs and the
// desktop's default application for a file.
//
// Forms reach these only through UiServices, so that tests answer them
// from a script instead of running modal loops. Texts are Unicode and
// already translated into the interface language. Every box is captioned
// "Varlo", but for a question given a title of its own.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QWidget;

namespace varlo {

enum class Answer { Yes, No, Cancel };

struct FileDialogRequest {
  QString filter;            // as the forms write it: "Desc|*.ext|Desc2|*.*"
  QString defaultExtension;  // without its dot; added to a name typed without one
  QString folder;            // where the dialog starts
  QString fileName;          // the name proposed
};

class UiServices {
 public:
  virtual ~UiServices() = default;

  // A message with the warning icon and an OK button.
  virtual void Warn(QWidget* parent, const QString& text) = 0;
  // A failure of the platform itself (a settings file that cannot be
  // written), with the error icon.
  virtual void ReportError(QWidget* parent, const QString& text) = 0;
  // A Yes / No / Cancel question with the warning icon, captioned `title`
  // ("Varlo" when empty); closing the box is Cancel.
  [[nodiscard]] virtual Answer Ask(QWidget* parent, const QString& text, const QString& title = {}) = 0;

  // An existing file in an existing folder, or nothing when the user cancels.
  [[nodiscard]] virtual std::optional<QString> ChooseFileToOpen(QWidget* parent, const FileDialogRequest& request) = 0;
  // Several existing files at once, or nothing when the user cancels. The
  // seam's own answer is the one file ChooseFileToOpen gives.
  [[nodiscard]] virtual std::optional<QStringList> ChooseFilesToOpen(QWidget* parent, const FileDialogRequest& request);
  // A file to write; an existing one is replaced without a question.
  [[nodiscard]] virtual std::optional<QString> ChooseFileToSave(QWidget* parent, const FileDialogRequest& request) = 0;

  // Runs `dialog` modally and returns its result (QDialog::Accepted, ...).
  [[nodiscard]] virtual int ShowModal(QDialog& dialog) = 0;
  // Opens the file with the desktop's default application; false when none
  // could be started.
  [[nodiscard]] virtual bool OpenWithDesktop(const QString& path) = 0;
};

// The real thing: Qt's message boxes and file dialogs.
class QtUiServices final : public UiServices {
 public:
  void Warn(QWidget* parent, const QString& text) override;
  void ReportError(QWidget* parent, const QString& text) override;
  [[nodiscard]] Answer Ask(QWidget* parent, const QString& text, const QString& title = {}) override;
  [[nodiscard]] std::optional<QString> ChooseFileToOpen(QWidget* parent, const FileDialogRequest& request) override;
  [[nodiscard]] std::optional<QStringList> ChooseFilesToOpen(QWidget* parent,
                                                             const FileDialogRequest& request) override;
  [[nodiscard]] std::optional<QString> ChooseFileToSave(QWidget* parent, const FileDialogRequest& request) override;
  [[nodiscard]] int ShowModal(QDialog& dialog) override;
  [[nodiscard]] bool OpenWithDesktop(const QString& path) override;
};

}  // namespace varlo
