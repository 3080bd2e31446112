// A fresh folder for one test, named for the test and removed with
// everything in it afterwards. The name also carries a random part, so that
// the same test run at once from two build folders (or two test runs of one)
// never shares a folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace varlo::test {

class TempFolder {
 public:
  TempFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name =
        test == nullptr ? std::string("outside-a-test") : std::string(test->test_suite_name()) + "_" + test->name();
    path_ = std::filesystem::path(::testing::TempDir()) / ("varlo_" + name + "_" + std::to_string(std::random_device()()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
  // The folder's path with its trailing separator, as the program folder is given.
  [[nodiscard]] std::string Folder() const { return (path_ / "").string(); }

  // The names in the folder, sorted.
  [[nodiscard]] std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace varlo::test
