// Runs the varlo-cli binary of this build in a fresh folder holding a copy
// of the command-line fixtures, and captures what it wrote.
#pragma once

#include <filesystem>
#include <string>

namespace varlo::test {

struct CliRun {
  int exitCode = -1;
  std::string out;  // standard output, as bytes
  std::string err;  // standard error, as bytes
};

class CliFolder {
 public:
  CliFolder();
  ~CliFolder();
  CliFolder(const CliFolder&) = delete;
  CliFolder& operator=(const CliFolder&) = delete;

  // `arguments` as a shell would split them: quote what holds blanks.
  [[nodiscard]] CliRun Run(const std::string& arguments) const;
  // The same with standard output sent to `path` instead; `out` stays empty.
  [[nodiscard]] CliRun RunWithOutputTo(const std::string& arguments, const std::string& path) const;
  // The same with standard error on a terminal; `err` is what it received.
  [[nodiscard]] CliRun RunOnTerminal(const std::string& arguments) const;
  [[nodiscard]] std::string Read(const std::string& name) const;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  // Runs varlo-cli through `launcher` (empty: none), standard output to `out`.
  [[nodiscard]] int Execute(const std::string& launcher, const std::string& arguments, const std::string& out) const;

  std::filesystem::path path_;
};

// The bytes of a file of the fixtures' expected/ folder.
[[nodiscard]] std::string Expected(const std::string& name);

}  // namespace varlo::test
