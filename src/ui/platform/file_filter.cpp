/*
 * Splits the filter at its bars, cleans each pair of description and patterns, and joins the pairs
 * as Qt name filters.
 */
#include "ui/platform/file_filter.h"

#include <QStringList>

namespace varlo {
namespace {

// Drops only the last group in parentheses: "Notes (old) (*.txt)" becomes "Notes (old)".
QString Description(QString text) {
  text = text.trimmed();
  if (text.endsWith(')')) {
    const qsizetype open = text.lastIndexOf('(');
    if (open >= 0) text = text.left(open).trimmed();
  }
  return text;
}

QString Patterns(const QString& text) {
  QStringList patterns;
  for (const QString& pattern : text.split(';', Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    if (!trimmed.isEmpty()) patterns << (trimmed == "*.*" ? QStringLiteral("*") : trimmed);
  }
  return patterns.join(' ');
}

}  // namespace

QString QtFileFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = Patterns(parts[i + 1]);
    if (patterns.isEmpty()) continue;
    // One arg call fills both places, so a "%2" inside a description stays as text.
    entries << QStringLiteral("%1 (%2)").arg(Description(parts[i]), patterns);
  }
  return entries.join(";;");
}

}  // namespace varlo
