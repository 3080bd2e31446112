// Qt's own texts (the buttons of message boxes, the file dialogs) in the
// interface language: French without a language file, the language of the
// file once one is loaded, Qt's English when Qt has no translation for it.
#pragma once

#include <string_view>

namespace varlo {

// Replaces the translation of Qt's texts with the one for `languageCode`,
// a language file's three-letter code ("fra", "eng").
void UseQtTranslation(std::string_view languageCode);

}  // namespace varlo
