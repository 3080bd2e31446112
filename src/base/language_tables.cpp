/*
 * Holds the current language as a map of messages and a list of control lines, both filled by
 * ReadLanguage and then searched by the lookups. A text without a translation comes back in
 * French.
 */
#include "base/language_tables.h"

#include "base/file_reading.h"
#include "base/language_file.h"
#include "base/message_sink.h"

namespace varlo {

bool LanguageTables::LoadLanguage(const std::string& path, MessageSink& sink) {
  const std::optional<std::string> contents = ReadWholeFile(path);
  // An unreadable file counts as success and leaves the current tables in place.
  if (!contents) return true;
  if (ReadLanguage(*contents)) return true;
  // The tables are still those of the previous language here, so the warning is looked up in them.
  sink.ShowWarning(path + TranslateText("\nn'est pas un fichier langue."));
  return false;
}

bool LanguageTables::ReadLanguage(std::string_view contents) {
  const std::vector<std::string_view> lines = LanguageFileLines(contents);
  const std::optional<std::string_view> code = lines.empty() ? std::nullopt : LanguageHeaderCode(lines.front());
  // The header is checked before the reset, so a refused text changes nothing.
  if (!code) return false;
  ResetLanguage();
  loaded_ = true;
  code_ = *code;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (!IsMessageLine(lines[i])) {
      controlLines_.emplace_back(lines[i]);
    } else if (const std::optional<MessageLine> message = ReadMessageLine(lines[i])) {
      // The first of two lines with the same source wins.
      translations_.try_emplace(std::string(message->source), message->translation);
    }
  }
  return true;
}

void LanguageTables::ResetLanguage() {
  code_ = kFrenchCode;
  loaded_ = false;
  translations_.clear();
  controlLines_.clear();
}

std::string LanguageTables::TranslateText(std::string_view french) const {
  const auto found = translations_.find(french);
  return found == translations_.end() ? std::string(french) : found->second;
}

std::optional<ControlEntry> LanguageTables::FindControlEntry(std::string_view formName, std::string_view name) const {
  std::string key;
  key.reserve(formName.size() + name.size() + 2);
  // The closing colon keeps a search for Edit1 from matching Edit10.
  key.append(formName).append(":").append(name).append(":");
  for (const std::string& line : controlLines_) {
    if (line.starts_with(key)) return ReadControlEntry(std::string_view(line).substr(key.size()));
  }
  return std::nullopt;
}

// Overwrites an earlier translation, unlike a message line; the next reset drops it.
void LanguageTables::SetMessage(std::string french, std::string translation) {
  translations_.insert_or_assign(std::move(french), std::move(translation));
}

}  // namespace varlo
