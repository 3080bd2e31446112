/*
 * Keeps at most one QTranslator for Qt's own texts as a named child of the application, replacing
 * it on each call.
 */
#include "ui/platform/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>
#include <utility>

namespace varlo {
namespace {

constexpr char kTranslatorName[] = "varloQtTranslation";

// Qt names its translation files with two-letter codes.
QString QtLanguage(std::string_view code) {
  static constexpr std::array<std::pair<std::string_view, const char*>, 7> kCodes = {
      {{"fra", "fr"}, {"eng", "en"}, {"deu", "de"}, {"spa", "es"}, {"ita", "it"}, {"por", "pt"}, {"nld", "nl"}}};
  for (const auto& [three, two] : kCodes) {
    if (three == code) return two;
  }
  // An unlisted code gives an empty name, for which no translator is installed.
  return {};
}

}  // namespace

void UseQtTranslation(std::string_view languageCode) {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return;
  // One translator at a time, owned by the application.
  delete application->findChild<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly);
  // The old translator is already gone here: deleting a QTranslator also removes it from the
  // application, so the returns below leave no earlier language behind.
  const QString language = QtLanguage(languageCode);
  if (language.isEmpty() || language == "en") return;
  auto* translator = new QTranslator(application);
  translator->setObjectName(kTranslatorName);
  if (!translator->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return;
  }
  QCoreApplication::installTranslator(translator);
}

}  // namespace varlo
