// The interface language on live widgets: the captions, hints and
// radio-group items that a language file gives to a form's controls and
// menu items, and the label file entries that list them as they are.
//
// A control is found by its objectName under the form's name. Only named
// widgets are visited (Qt's own inner widgets are not), children in their
// order; a radio group's buttons are its own and are not visited, and
// menus are reached only through their own functions. A control's caption
// is its window title (a form), its text (labels, buttons, edit boxes) or
// its title (group boxes, radio groups); other controls have only a hint.
// Text panes hold documents, not captions: they are given none and list
// none.
#pragma once

#include <string_view>
#include <vector>

#include "base/label_file.h"

class QMenu;
class QWidget;

namespace varlo {

class LanguageTables;

// With a language loaded, gives `control` and the named widgets inside it
// their entries: a caption or hint only when the entry's is not empty, a
// radio group the entry's items (none when the entry has none).
void ApplyLanguage(const LanguageTables& language, std::string_view formName, QWidget& control);
// With a language loaded, gives `menu` and every item and sub-menu in it
// the caption and hint of their entries, even empty ones.
void ApplyLanguageToMenu(const LanguageTables& language, std::string_view formName, QMenu& menu);

// One entry for `control` and one for each named widget inside it, depth
// first.
void AddLabelEntries(std::string_view formName, const QWidget& control, std::vector<LabelEntry>& entries);
// One entry for `menu`, then for each of its items depth first.
void AddMenuLabelEntries(std::string_view formName, const QMenu& menu, std::vector<LabelEntry>& entries);

}  // namespace varlo
