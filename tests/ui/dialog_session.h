// The search dialogs on a scripted desktop of their own: one window's core
// and the Find, variant and add-a-string dialogs, with helpers that reach
// their controls by name.
#pragma once

#include <QAbstractButton>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <type_traits>

#include "app/window_core.h"
#include "scripted_desktop.h"
#include "ui/forms/frm_add_str.h"
#include "ui/forms/frm_find.h"
#include "ui/forms/frm_genoa.h"
#include "ui/platform/qt_text.h"
#include "ui/widgets/radio_group.h"

namespace varlo::test {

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
// The item of an option's value: a group lists the values in their order.
template <typename Option>
requires std::is_enum_v<Option>
void Choose(QWidget& form, const char* group, Option value) { Choose(form, group, static_cast<int>(value)); }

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
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, &widget, static_cast<Qt::Key>(c.toUpper().unicode()), c, Qt::NoModifier);
}

struct DialogSession : ScriptedDesktop {
  RecordingSink sink;
  WindowCore window{process, sink};
  TfrmAddStr addString{process.language};
  TfrmFind find{desktop};
  TfrmGenoa genoa{desktop, addString};
};

}  // namespace varlo::test
