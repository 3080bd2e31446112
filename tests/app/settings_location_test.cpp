/*
 * Checks where the settings file is found: beside the program when the file there can be written,
 * otherwise at a fallback path made from XDG_CONFIG_HOME or HOME. The tests of LocateSettingsFile
 * build a Layout on disk, put files and permissions in place first, then look at both the returned
 * path and what the call changed in the two folders. The rule for the fallback path is tested
 * apart with plain strings, so that one test alone has to alter the environment.
 */
#include "app/settings_location.h"

#include <gtest/gtest.h>

#include "app/ini_file.h"
#include "support/file_bytes.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::ScopedVariable;
using test::TempFolder;
using test::WriteFileBytes;

// Masks out the owner's write bit, so group and other permissions do not count.
bool OwnerMayWrite(const fs::path& file) {
  return (fs::status(file).permissions() & fs::perms::owner_write) != fs::perms::none;
}

// A program folder and a configuration folder, side by side in a fresh folder.
struct Layout {
  // Declared first because members are initialised in this order and the three paths below are
  // built from it.
  TempFolder root;
  // Joining an empty name adds the trailing separator, giving "program/".
  std::string programFolder = (root.Path() / "program" / "").string();
  fs::path beside = root.Path() / "program" / "Varlo.ini";
  fs::path fallback = root.Path() / "config" / "Varlo" / "Varlo.ini";

  // Makes the program folder only. The configuration folder stays absent, so a test can see
  // whether LocateSettingsFile made it.
  Layout() { fs::create_directories(programFolder); }
};

TEST(SettingsLocation, FallbackComesFromTheConfigurationFolder) {
  struct Case {
    const char* xdgConfigHome;
    const char* home;
    std::string expected;
  };
  // An empty or relative XDG_CONFIG_HOME counts as unset: "cfg" with HOME "/home/me" gives a path
  // under /home/me/.config. With neither variable usable the path is empty.
  const Case cases[] = {
      {"/srv/cfg", "/home/me", "/srv/cfg/Varlo/Varlo.ini"},
      {nullptr, "/home/me", "/home/me/.config/Varlo/Varlo.ini"},
      {"", "/home/me", "/home/me/.config/Varlo/Varlo.ini"},
      {"cfg", "/home/me", "/home/me/.config/Varlo/Varlo.ini"},
      {"/srv/cfg", nullptr, "/srv/cfg/Varlo/Varlo.ini"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FallbackSettingsPath(c.xdgConfigHome, c.home), c.expected)
        << "XDG_CONFIG_HOME " << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)") << ", HOME "
        << (c.home ? c.home : "(unset)");
  }
}

TEST(SettingsLocation, FallbackFollowsTheEnvironment) {
  TempFolder folder;
  const ScopedVariable xdg("XDG_CONFIG_HOME", folder.Path().c_str());
  EXPECT_EQ(FallbackSettingsPathFromEnvironment(), (folder.Path() / "Varlo" / "Varlo.ini").string());
}

TEST(SettingsLocation, WritableFileBesideTheProgramIsUsed) {
  Layout layout;
  WriteFileBytes(layout.beside, "[Window]\r\nState=0\r\n");
  EXPECT_EQ(LocateSettingsFile(layout.programFolder, layout.fallback.string()), layout.beside.string());
  // Using the file beside the program must not leave an empty configuration folder behind.
  EXPECT_FALSE(fs::exists(layout.fallback.parent_path()));
}

TEST(SettingsLocation, ReadOnlyFileBesideTheProgramIsCopiedToAWritableFallback) {
  Layout layout;
  WriteFileBytes(layout.beside, "[Window]\r\nState=0\r\n");
  fs::permissions(layout.beside, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  const std::string located = LocateSettingsFile(layout.programFolder, layout.fallback.string());

  EXPECT_EQ(located, layout.fallback.string());
  EXPECT_EQ(ReadFileBytes(layout.fallback), "[Window]\r\nState=0\r\n");
  // The copy must not inherit the read-only permissions of its source, or the write below would
  // fail.
  EXPECT_TRUE(OwnerMayWrite(layout.fallback));
  IniFile file;
  ASSERT_TRUE(file.Load(located));
  EXPECT_EQ(file.ReadInteger("Window", "State", 2), 0);
  EXPECT_TRUE(file.WriteInteger("Window", "State", 1));
  // The write of State=1 went to the copy; the source still holds State=0.
  EXPECT_EQ(ReadFileBytes(layout.beside), "[Window]\r\nState=0\r\n");
}

TEST(SettingsLocation, MissingFileBesideTheProgramLeavesTheFallbackToBeCreated) {
  Layout layout;
  EXPECT_EQ(LocateSettingsFile(layout.programFolder, layout.fallback.string()), layout.fallback.string());
  EXPECT_TRUE(fs::is_directory(layout.fallback.parent_path()));
  // Only the folder is made; the file itself comes into being at the first write.
  EXPECT_FALSE(fs::exists(layout.fallback));
}

TEST(SettingsLocation, ExistingFallbackIsNeverOverwritten) {
  Layout layout;
  WriteFileBytes(layout.beside, "[Window]\r\nState=0\r\n");
  fs::permissions(layout.beside, fs::perms::owner_read);
  fs::create_directories(layout.fallback.parent_path());
  // State differs from the file beside the program, so a copy over it would show.
  WriteFileBytes(layout.fallback, "[Window]\r\nState=1\r\n");

  EXPECT_EQ(LocateSettingsFile(layout.programFolder, layout.fallback.string()), layout.fallback.string());
  EXPECT_EQ(ReadFileBytes(layout.fallback), "[Window]\r\nState=1\r\n");
}

TEST(SettingsLocation, WithoutAFallbackTheFileBesideTheProgramStays) {
  Layout layout;
  EXPECT_EQ(LocateSettingsFile(layout.programFolder, ""), layout.beside.string());
}

TEST(SettingsLocation, ProgramFolderHoldsTheRunningProgram) {
  const std::string folder = FindProgramFolder(nullptr);
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), fs::path::preferred_separator);
  EXPECT_TRUE(fs::exists(folder + "app_tests")) << folder;
}

}  // namespace
}  // namespace varlo
