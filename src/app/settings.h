// The keys of the settings file, read with their defaults and written back.
//
// Section "Varlo" names the rules file, the language file and the folder
// the open dialog starts in, and says how many threads a run may use;
// section "Window" holds the geometry of the
// main window and of its panels. A missing file, a missing key or a value
// that is not a number yields the default, silently. Writers say whether
// the file could be written; the caller names the file to the user.
#pragma once

#include <string>
#include <string_view>

#include "app/ini_file.h"

namespace varlo {

struct ProgramSettings {
  // A name without folder means a file in the program folder.
  std::string rules = "Varlo_nac.rul";
  std::string language;
  // Empty: the open dialog starts in the program folder.
  std::string documentPath;
  // How many threads a run may use; 0 or less: the machine's cores (see
  // ThreadsFor), so that the file means the same on another machine.
  int threads = 0;
};

[[nodiscard]] ProgramSettings ReadProgramSettings(const IniFile& file);

// Only the file name of `chosenFile` is written, its folder left out.
[[nodiscard]] bool WriteRulesSetting(IniFile& file, std::string_view chosenFile);
[[nodiscard]] bool WriteLanguageSetting(IniFile& file, std::string_view chosenFile);
[[nodiscard]] bool WriteDocumentPathSetting(IniFile& file, std::string_view folder);
[[nodiscard]] bool WriteThreadsSetting(IniFile& file, int threads);

// Values of `WindowSettings::state`.
inline constexpr int kWindowNormal = 0;
inline constexpr int kWindowMinimized = 1;
inline constexpr int kWindowMaximized = 2;

// The defaults are the main window's own: maximized, and at top 0, left 0,
// 605 high and 830 wide once it is made normal.
struct WindowSettings {
  int state = kWindowMaximized;
  int top = 0;
  int left = 0;
  int height = 605;
  int width = 830;
  int gridSplitter = 235;       // width of the target-list panel
  int footnoteSplitter = 60;    // height of the note panel below the text
  int pictureSplitter = 300;    // width of the note pane beside the glyph picture
  int translationSplitter = 0;  // width of the main text pane in the text area

  bool operator==(const WindowSettings&) const = default;
};

// Top, Left, Height and Width are read only when the state read is normal;
// otherwise they keep the window's own values. `translationSplitter`
// defaults to the width of the text area less 10, which only the window knows.
[[nodiscard]] WindowSettings ReadWindowSettings(const IniFile& file, int translationSplitterDefault);

// Writes every key of section "Window", stopping at the first that fails.
[[nodiscard]] bool WriteWindowSettings(IniFile& file, const WindowSettings& window);

}  // namespace varlo
