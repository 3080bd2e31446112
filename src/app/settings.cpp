/*
 * Moves the program's and the main window's settings between plain structs and the settings file.
 * Reading starts from a struct holding the defaults and passes each of them as the fallback for
 * its own key, so the default values are stated in the structs alone. Writing goes key by key and
 * hands the file's success back to the caller.
 */
#include "app/settings.h"

#include <filesystem>
#include <utility>

namespace varlo {
namespace {

constexpr std::string_view kProgramSection = "Varlo";
constexpr std::string_view kWindowSection = "Window";

// "/home/u/my.rul" gives "my.rul"; a path that ends with a separator gives an empty string.
std::string FileNameOf(std::string_view path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

ProgramSettings ReadProgramSettings(const IniFile& file) {
  const ProgramSettings defaults;
  ProgramSettings read;
  read.rules = file.ReadString(kProgramSection, "Rules", defaults.rules);
  read.language = file.ReadString(kProgramSection, "Language", defaults.language);
  read.documentPath = file.ReadString(kProgramSection, "DocumentPath", defaults.documentPath);
  read.threads = file.ReadInteger(kProgramSection, "Threads", defaults.threads);
  return read;
}

// The bare name written here is what StartRulesPath later joins to the program folder.
bool WriteRulesSetting(IniFile& file, std::string_view chosenFile) {
  return file.WriteString(kProgramSection, "Rules", FileNameOf(chosenFile));
}

bool WriteLanguageSetting(IniFile& file, std::string_view chosenFile) {
  return file.WriteString(kProgramSection, "Language", FileNameOf(chosenFile));
}

bool WriteDocumentPathSetting(IniFile& file, std::string_view folder) {
  return file.WriteString(kProgramSection, "DocumentPath", folder);
}

bool WriteThreadsSetting(IniFile& file, int threads) {
  return file.WriteInteger(kProgramSection, "Threads", threads);
}

WindowSettings ReadWindowSettings(const IniFile& file, int translationSplitterDefault) {
  WindowSettings window;
  // Read first, because it decides whether the four geometry keys count: with State=2 and Top=50
  // in the file, `top` stays 0. A missing State keeps the maximized default and skips them as
  // well.
  window.state = file.ReadInteger(kWindowSection, "State", window.state);
  if (window.state == kWindowNormal) {
    window.top = file.ReadInteger(kWindowSection, "Top", window.top);
    window.left = file.ReadInteger(kWindowSection, "Left", window.left);
    window.height = file.ReadInteger(kWindowSection, "Height", window.height);
    window.width = file.ReadInteger(kWindowSection, "Width", window.width);
  }
  window.gridSplitter = file.ReadInteger(kWindowSection, "GridSplitter", window.gridSplitter);
  window.footnoteSplitter = file.ReadInteger(kWindowSection, "FootnoteSplitter", window.footnoteSplitter);
  window.pictureSplitter = file.ReadInteger(kWindowSection, "PictureSplitter", window.pictureSplitter);
  // The caller's width is the fallback here, not the 0 that the struct starts with.
  window.translationSplitter = file.ReadInteger(kWindowSection, "TranslationSplitter", translationSplitterDefault);
  return window;
}

bool WriteWindowSettings(IniFile& file, const WindowSettings& window) {
  const std::pair<std::string_view, int> keys[] = {
      {"State", window.state},
      {"Top", window.top},
      {"Left", window.left},
      {"Height", window.height},
      {"Width", window.width},
      {"GridSplitter", window.gridSplitter},
      {"FootnoteSplitter", window.footnoteSplitter},
      {"PictureSplitter", window.pictureSplitter},
      {"TranslationSplitter", window.translationSplitter},
  };
  // Keys go out in the order of the table, so a failure at "Height" leaves State, Top and Left
  // already written.
  for (const auto& [key, value] : keys) {
    if (!file.WriteInteger(kWindowSection, key, value)) return false;
  }
  return true;
}

}  // namespace varlo
