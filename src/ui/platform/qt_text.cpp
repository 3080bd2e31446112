/*
 * Converts text between code page 1252 bytes and QString one character at a time, paths through
 * Qt's file name encoding, and French source texts through the language tables.
 */
#include "ui/platform/qt_text.h"

#include <QFile>
#include <array>

#include "base/code_page_1252.h"
#include "base/language_tables.h"

namespace varlo {
namespace {

// Built once: a 20 MB transcription is converted byte by byte.
const std::array<char16_t, 256>& UnicodeOfByte() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<char16_t>(cp1252::ToUnicode(static_cast<unsigned char>(b)));
    return t;
  }();
  return table;
}

}  // namespace

QString ToQString(std::string_view cp1252) {
  const auto& table = UnicodeOfByte();
  QString out(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
  QChar* data = out.data();
  // The cast to unsigned char keeps bytes from 0x80 up from becoming negative indexes: 0xE9 reads
  // entry 233.
  for (size_t i = 0; i < cp1252.size(); ++i) data[i] = QChar(table[static_cast<unsigned char>(cp1252[i])]);
  return out;
}

std::string ToCp1252(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (const QChar c : text) {
    const auto byte = cp1252::FromUnicode(c.unicode());
    out += byte ? static_cast<char>(*byte) : '?';
  }
  return out;
}

QString FromNativePath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string ToNativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString Translated(const LanguageTables& language, std::string_view frenchUtf8) {
  const std::optional<std::string> french = cp1252::FromUtf8(frenchUtf8);
  // A text the code page cannot hold has no key to look up and is shown in French.
  if (!french) return QString::fromUtf8(frenchUtf8.data(), static_cast<qsizetype>(frenchUtf8.size()));
  return ToQString(language.TranslateText(*french));
}

}  // namespace varlo
