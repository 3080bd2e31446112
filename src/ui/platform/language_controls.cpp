/*
 * Carries captions, hints and item lists between the language tables and a form, in both
 * directions. The Apply functions walk the widgets or menus and write the entries they find; the
 * Add functions walk them the same way and collect the present texts as entries. Both identify a
 * control by form name and object name. A child widget without a usable name is passed over
 * together with everything inside it.
 */
#include "ui/platform/language_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include "base/language_tables.h"
#include "ui/platform/qt_text.h"
#include "ui/widgets/radio_group.h"

namespace varlo {
namespace {

// Qt gives some of its internal widgets names that begin with "qt_"; these are not the form's own.
bool IsNamed(const QObject& object) {
  const QString name = object.objectName();
  return !name.isEmpty() && !name.startsWith("qt_");
}

// The named widgets directly inside `control`, in order; menus and the menu
// bar are not controls.
QList<QWidget*> NamedChildren(const QWidget& control) {
  QList<QWidget*> children;
  // The contents of a radio group travel as its item list, so its children are not visited one by
  // one.
  if (qobject_cast<const RadioGroup*>(&control) != nullptr) return children;
  for (QObject* child : control.children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget != nullptr && IsNamed(*widget) && qobject_cast<QMenu*>(widget) == nullptr &&
        qobject_cast<QMenuBar*>(widget) == nullptr) {
      children << widget;
    }
  }
  return children;
}

// Tests the kinds in the same order as SetCaption, so a text is read from the property it is
// written to. Null means that the control has no caption of these kinds.
std::optional<QString> Caption(const QWidget& control) {
  if (control.isWindow()) return control.windowTitle();
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) return group->title();
  if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
  return std::nullopt;
}

void SetCaption(QWidget& control, const QString& caption) {
  if (control.isWindow()) {
    control.setWindowTitle(caption);
  } else if (auto* label = qobject_cast<QLabel*>(&control)) {
    label->setText(caption);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    button->setText(caption);
  } else if (auto* group = qobject_cast<QGroupBox*>(&control)) {
    group->setTitle(caption);
  } else if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
    edit->setText(caption);
  }
}

std::string NameOf(const QObject& object) { return object.objectName().toStdString(); }

// An action's tool tip falls back on its text; the hint a language gave it
// is kept apart.
constexpr char kHint[] = "varloHint";

void ApplyToItem(const LanguageTables& language, std::string_view formName, QAction& item) {
  if (const auto entry = language.FindControlEntry(formName, NameOf(item))) {
    // Caption and hint are written even when empty, unlike in ApplyLanguage, where an empty text
    // leaves the present one.
    item.setText(ToQString(entry->caption));
    item.setToolTip(ToQString(entry->hint));
    item.setProperty(kHint, ToQString(entry->hint));
  }
}

}  // namespace

void ApplyLanguage(const LanguageTables& language, std::string_view formName, QWidget& control) {
  // Without loaded tables the form keeps the texts it has.
  if (!language.IsLoaded()) return;
  if (const auto entry = language.FindControlEntry(formName, NameOf(control))) {
    if (!entry->caption.empty()) SetCaption(control, ToQString(entry->caption));
    if (!entry->hint.empty()) control.setToolTip(ToQString(entry->hint));
    if (auto* group = qobject_cast<RadioGroup*>(&control)) {
      QStringList items;
      for (const std::string& item : ControlItems(entry->items)) items << ToQString(item);
      group->SetItems(items);
    }
  }
  // The form name stays the same at every depth, so two controls of one form that share an object
  // name also share an entry.
  for (QWidget* child : NamedChildren(control)) ApplyLanguage(language, formName, *child);
}

void ApplyLanguageToMenu(const LanguageTables& language, std::string_view formName, QMenu& menu) {
  if (!language.IsLoaded()) return;
  if (const auto entry = language.FindControlEntry(formName, NameOf(menu))) {
    menu.setTitle(ToQString(entry->caption));
    menu.setToolTip(ToQString(entry->hint));
  }
  for (QAction* item : menu.actions()) {
    // A submenu is entered whether or not it has a name; its own title is set by the recursive
    // call.
    if (item->menu() != nullptr) {
      ApplyLanguageToMenu(language, formName, *item->menu());
    } else if (IsNamed(*item)) {
      ApplyToItem(language, formName, *item);
    }
  }
}

void AddLabelEntries(std::string_view formName, const QWidget& control, std::vector<LabelEntry>& entries) {
  // A control without a caption still gets an entry, with an empty text.
  LabelEntry entry{std::string(formName), NameOf(control), ToCp1252(Caption(control).value_or(QString())),
                   ToCp1252(control.toolTip()), std::nullopt};
  if (const auto* group = qobject_cast<const RadioGroup*>(&control)) {
    // Makes the list present even for a group without items; for other controls it stays absent.
    entry.items.emplace();
    for (const QString& item : group->Items()) entry.items->push_back(ToCp1252(item));
  }
  entries.push_back(std::move(entry));
  // Parents come before their children, in the order of the widget tree.
  for (const QWidget* child : NamedChildren(control)) AddLabelEntries(formName, *child, entries);
}

void AddMenuLabelEntries(std::string_view formName, const QMenu& menu, std::vector<LabelEntry>& entries) {
  entries.push_back(
      {std::string(formName), NameOf(menu), ToCp1252(menu.title()), ToCp1252(menu.toolTip()), std::nullopt});
  for (const QAction* item : menu.actions()) {
    if (item->menu() != nullptr) {
      AddMenuLabelEntries(formName, *item->menu(), entries);
    } else if (IsNamed(*item)) {
      // Read from the property, so an item that no language entry has reached gives an empty hint
      // instead of its own text.
      entries.push_back({std::string(formName), NameOf(*item), ToCp1252(item->text()),
                         ToCp1252(item->property(kHint).toString()), std::nullopt});
    }
  }
}

}  // namespace varlo
