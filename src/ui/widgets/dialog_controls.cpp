/*
 * Builds a dialog's buttons, check boxes and radio groups, each with its object name, captions
 * decoded from UTF-8 and starting state already set, and returns a plain pointer; a non-null
 * parent owns and deletes the control.
 */
#include "ui/widgets/dialog_controls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStringList>

#include "ui/widgets/radio_group.h"

namespace varlo {

QPushButton* DialogButton(const char* name, const char* captionUtf8, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(captionUtf8), parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

QCheckBox* DialogCheckBox(const char* name, const char* captionUtf8, bool checked, QWidget* parent) {
  auto* box = new QCheckBox(QString::fromUtf8(captionUtf8), parent);
  box->setObjectName(name);
  // Set before the caller has the pointer, so handlers the caller connects later do not run for
  // the starting state.
  box->setChecked(checked);
  return box;
}

RadioGroup* DialogRadioGroup(const char* name, const char* titleUtf8, std::initializer_list<const char*> itemsUtf8,
                             int index, QWidget* parent) {
  auto* group = new RadioGroup(parent);
  group->setObjectName(name);
  group->setTitle(QString::fromUtf8(titleUtf8));
  QStringList items;
  for (const char* item : itemsUtf8) items << QString::fromUtf8(item);
  group->SetItems(items);
  group->SetItemIndex(index);
  return group;
}

}  // namespace varlo
