// A program of its own for the search dialogs: process values, scripted
// answers, one window's core, and the Find, variant and add-a-string
// dialogs, with helpers that reach their controls by name.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/process.h"
#include "app/window_core.h"
#include "scripted_ui_services.h"
#include "ui/desktop.h"
#include "ui/frm_add_str.h"
#include "ui/frm_find.h"
#include "ui/frm_genoa.h"
#include "ui/qt_text.h"
#include "ui/radio_group.h"

namespace varlo::testing {

class RecordingSink final : public MessageSink {
 public:
  void ShowWarning(std::string_view text) override { warnings.emplace_back(text); }
  void SetStatus(std::string_view text) override { status = text; }
  [[nodiscard]] bool ReportProgress(int, int) override { return true; }

  std::vector<std::string> warnings;
  std::string status;
};

template <typename T = QWidget>
T& Control(QWidget& form, const char* name) {
  T* control = form.findChild<T*>(name);
  if (control == nullptr) qFatal("%s has no control %s", qPrintable(form.objectName()), name);
  return *control;
}

inline void Click(QWidget& form, const char* name) { Control<QAbstractButton>(form, name).click(); }

// Checks item `index` of a radio group as the user would.
inline void Choose(QWidget& form, const char* group, int index) {
  Control<RadioGroup>(form, group).findChildren<QRadioButton*>().at(index)->click();
}

inline QStringList Lines(QWidget& form, const char* list = "lstWord") {
  QStringList lines;
  const auto& widget = Control<QListWidget>(form, list);
  for (int row = 0; row < widget.count(); ++row) lines << widget.item(row)->text();
  return lines;
}

inline QStringList Texts(const cArrowList& strings) {
  QStringList texts;
  for (const auto& string : strings) texts << ToQString(string->text);
  return texts;
}

inline QStringList ComparedForms(const cArrowList& strings) {
  QStringList forms;
  for (const auto& string : strings) forms << ToQString(string->compared);
  return forms;
}

// Types `text` key by key, letters outside ASCII included.
inline void TypeKeys(QWidget& widget, const QString& text) {
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, &widget, static_cast<Qt::Key>(c.toUpper().unicode()), c, Qt::NoModifier);
}

inline void WriteFile(const QString& path, const std::string& bytes) {
  std::ofstream out(path.toStdString(), std::ios::binary);
  out << bytes;
}

inline std::string ReadFile(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct DialogSession {
  DialogSession() { process.programFolder = folder.path().toStdString() + "/"; }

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
  RecordingSink sink;
  WindowCore window{process, sink};
  TfrmAddStr addString{process.language};
  TfrmFind find{desktop};
  TfrmGenoa genoa{desktop, addString};
};

}  // namespace varlo::testing
