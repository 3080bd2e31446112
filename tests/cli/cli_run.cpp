/*
 * Gives each test a private temporary folder filled from the fixtures, and runs the binary inside
 * it through the shell. The run methods all build on Execute, which leaves the streams in files
 * there; they then read those files back as bytes. A later run overwrites the captures of an
 * earlier one.
 */
#include "cli_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <random>

#include "support/file_bytes.h"

namespace varlo::test {

namespace fs = std::filesystem;

CliFolder::CliFolder() {
  std::random_device seed;
  path_ = fs::temp_directory_path() / ("varlo-cli-test-" + std::to_string(seed()));
  fs::create_directories(path_);
  for (const auto& entry : fs::directory_iterator(VARLO_FIXTURES_DIR "/cli")) {
    // Subfolders are left out, so Expected reads its files from the fixtures themselves.
    if (entry.is_regular_file()) fs::copy_file(entry.path(), path_ / entry.path().filename());
  }
}

CliFolder::~CliFolder() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

int CliFolder::Execute(const std::string& launcher, const std::string& arguments, const std::string& out) const {
  // A settings folder of its own keeps the user's settings out of the run.
  const std::string command = "cd '" + path_.string() + "' && XDG_CONFIG_HOME='" + path_.string() + "/config' " +
                              launcher + " '" VARLO_CLI_PATH "' " + arguments + " >'" + out + "' 2>stderr.bin";
  const int status = std::system(command.c_str());
  // A shell that was killed or could not be started gives -1, which no exit code equals.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

CliRun CliFolder::Run(const std::string& arguments) const {
  CliRun run = RunWithOutputTo(arguments, "stdout.bin");
  run.out = Read("stdout.bin");
  return run;
}

CliRun CliFolder::RunWithOutputTo(const std::string& arguments, const std::string& path) const {
  CliRun run;
  run.exitCode = Execute({}, arguments, path);
  run.err = Read("stderr.bin");
  return run;
}

CliRun CliFolder::RunOnTerminal(const std::string& arguments) const {
  CliRun run;
  run.exitCode = Execute("python3 '" VARLO_CLI_TESTS_DIR "/run_on_terminal.py' terminal.bin", arguments, "stdout.bin");
  run.out = Read("stdout.bin");
  // stderr.bin holds what the launcher itself wrote, so the program's messages come from
  // terminal.bin.
  run.err = Read("terminal.bin");
  return run;
}

std::string CliFolder::Read(const std::string& name) const { return ReadFileBytes(path_ / name); }

std::string Expected(const std::string& name) {
  return ReadFileBytes(fs::path(VARLO_FIXTURES_DIR "/cli/expected") / name);
}

}  // namespace varlo::test
