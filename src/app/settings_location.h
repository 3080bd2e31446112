// Where the program's data files and its settings file are.
//
// The program folder is the folder of the running executable, always with
// its trailing separator, so that a file name appended to it is a path. The
// settings file "Varlo.ini" is read beside the program unless it is missing
// or cannot be written there; then the user's copy in the configuration
// folder is used. Nothing here reports a failure: a settings file that does
// not exist is created by its first write.
#pragma once

#include <string>

namespace varlo {

inline constexpr char kSettingsFileName[] = "Varlo.ini";

// `programPath` (main's argv[0]) is used only where the system cannot say
// which executable runs.
[[nodiscard]] std::string FindProgramFolder(const char* programPath);

// $XDG_CONFIG_HOME/Varlo/Varlo.ini, or ~/.config/Varlo/Varlo.ini when that
// variable is unset, empty or not an absolute path. Empty when neither
// variable gives a folder. Either argument may be null.
[[nodiscard]] std::string FallbackSettingsPath(const char* xdgConfigHome, const char* home);
[[nodiscard]] std::string FallbackSettingsPathFromEnvironment();

// The settings file beside the program when it exists and can be written,
// otherwise `fallbackPath`. A fallback that does not exist yet is made a
// writable copy of the file beside the program, its folder created first;
// these steps may fail without effect. An empty fallback keeps the file
// beside the program.
[[nodiscard]] std::string LocateSettingsFile(const std::string& programFolder, const std::string& fallbackPath);

}  // namespace varlo
