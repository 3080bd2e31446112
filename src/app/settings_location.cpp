#include "app/settings_location.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace varlo {
namespace {

namespace fs = std::filesystem;

std::string WithTrailingSeparator(const fs::path& folder) {
  std::string text = folder.string();
  if (text.empty() || text.back() != fs::path::preferred_separator) text += fs::path::preferred_separator;
  return text;
}

// The file's own read-only mark (no write permission for its owner) stands
// for itself; a file that this user cannot open for writing counts too,
// such as one installed by another user beside the program.
bool CannotBeWritten(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (error || !fs::is_regular_file(status)) return true;
  if ((status.permissions() & fs::perms::owner_write) == fs::perms::none) return true;
  const std::ofstream probe(file, std::ios::binary | std::ios::app);
  return !probe.is_open();
}

bool IsSet(const char* variable) { return variable != nullptr && *variable != '\0'; }

}  // namespace

std::string FindProgramFolder(const char* programPath) {
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) {
    // A link to the program, as argv[0] may be, stands for the file it names.
    program = programPath == nullptr ? fs::path() : fs::weakly_canonical(fs::absolute(programPath, error), error);
    if (error) program.clear();
  }
  fs::path folder = program.parent_path();
  if (folder.empty()) folder = fs::current_path(error);
  return WithTrailingSeparator(folder);
}

std::string FallbackSettingsPath(const char* xdgConfigHome, const char* home) {
  fs::path configuration;
  if (IsSet(xdgConfigHome) && fs::path(xdgConfigHome).is_absolute()) {
    configuration = xdgConfigHome;
  } else if (IsSet(home)) {
    configuration = fs::path(home) / ".config";
  } else {
    return {};
  }
  return (configuration / "Varlo" / kSettingsFileName).string();
}

std::string FallbackSettingsPathFromEnvironment() {
  return FallbackSettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::string LocateSettingsFile(const std::string& programFolder, const std::string& fallbackPath) {
  const std::string beside = programFolder + kSettingsFileName;
  if (fallbackPath.empty() || !CannotBeWritten(beside)) return beside;

  const fs::path fallback(fallbackPath);
  std::error_code ignored;
  if (!fs::exists(fallback, ignored) && !ignored) {
    fs::create_directories(fallback.parent_path(), ignored);
    if (fs::copy_file(beside, fallback, fs::copy_options::none, ignored)) {
      fs::permissions(fallback, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ignored);
    }
  }
  return fallbackPath;
}

}  // namespace varlo
