// The controls of the dialogs, made the way every dialog wants them: named
// for the interface language, captioned from the French of the sources
// (UTF-8), checked or chosen as the dialog starts.
//
// Buttons made here are never auto-default: Enter goes to the button the
// dialog makes its default, whatever control has the focus.
#pragma once

#include <initializer_list>

class QCheckBox;
class QPushButton;
class QWidget;

namespace varlo {

class RadioGroup;

[[nodiscard]] QPushButton* DialogButton(const char* name, const char* captionUtf8, QWidget* parent);
[[nodiscard]] QCheckBox* DialogCheckBox(const char* name, const char* captionUtf8, bool checked, QWidget* parent);
// A radio group titled `titleUtf8` with `itemsUtf8`, item `index` checked.
[[nodiscard]] RadioGroup* DialogRadioGroup(const char* name, const char* titleUtf8,
                                           std::initializer_list<const char*> itemsUtf8, int index, QWidget* parent);

}  // namespace varlo
