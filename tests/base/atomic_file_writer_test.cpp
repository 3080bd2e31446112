#include "base/atomic_file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/file_bytes.h"

namespace varlo {
namespace {

using test::TempFolder;
using test::ReadFileBytes;
using test::WriteFileBytes;

namespace fs = std::filesystem;

class ResultFileTest : public ::testing::Test {
 protected:
  TempFolder folder_;
};

TEST_F(ResultFileTest, ReplaceWritesTheBytesAndLeavesNoTemporaryFile) {
  const fs::path path = folder_.Path() / "result.txt";
  WriteFileBytes(path, "old result\r\n");
  AtomicFileWriter file;
  ASSERT_EQ(file.Open(path, WriteMode::Replace), WriteStatus::Saved);
  file.Write("new ");
  file.Write("result\r\n");
  ASSERT_EQ(file.Finish(), WriteStatus::Saved);
  EXPECT_EQ(ReadFileBytes(path), "new result\r\n");
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"result.txt"});
}

TEST_F(ResultFileTest, ReplaceKeepsTheOldFileUntilTheNewOneIsComplete) {
  const fs::path path = folder_.Path() / "result.txt";
  WriteFileBytes(path, "old result\r\n");
  {
    AtomicFileWriter file;
    ASSERT_EQ(file.Open(path, WriteMode::Replace), WriteStatus::Saved);
    file.Write("half of a new result");
    EXPECT_EQ(ReadFileBytes(path), "old result\r\n");
    EXPECT_EQ(folder_.FileNames().size(), 2u) << "the new bytes go to a file beside the old one";
    // Abandoned without Finish, as when composing the result goes wrong.
  }
  EXPECT_EQ(ReadFileBytes(path), "old result\r\n");
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"result.txt"});
}

TEST_F(ResultFileTest, AFailedRenameLeavesWhatStoodThereAndNoTemporaryFile) {
  const fs::path path = folder_.Path() / "result.txt";
  AtomicFileWriter file;
  ASSERT_EQ(file.Open(path, WriteMode::Replace), WriteStatus::Saved);
  file.Write("new result");
  // Something else takes the name while the result is being composed.
  fs::create_directory(path);
  WriteFileBytes(path / "inside.txt", "kept");
  EXPECT_EQ(file.Finish(), WriteStatus::CannotWrite);
  EXPECT_EQ(ReadFileBytes(path / "inside.txt"), "kept");
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"result.txt"});
}

TEST_F(ResultFileTest, ReplaceAvoidsAnExistingFileOfTheTemporaryName) {
  const fs::path path = folder_.Path() / "result.txt";
  WriteFileBytes(folder_.Path() / "result.txt.0.tmp", "someone else's");
  AtomicFileWriter file;
  ASSERT_EQ(file.Open(path, WriteMode::Replace), WriteStatus::Saved);
  file.Write("new");
  ASSERT_EQ(file.Finish(), WriteStatus::Saved);
  EXPECT_EQ(ReadFileBytes(path), "new");
  EXPECT_EQ(ReadFileBytes(folder_.Path() / "result.txt.0.tmp"), "someone else's");
}

TEST_F(ResultFileTest, ReplaceThroughALinkWritesTheFileItPointsTo) {
  const fs::path target = folder_.Path() / "kept.txt";
  const fs::path link = folder_.Path() / "result.txt";
  WriteFileBytes(target, "old");
  fs::create_symlink(target, link);
  AtomicFileWriter file;
  ASSERT_EQ(file.Open(link, WriteMode::Replace), WriteStatus::Saved);
  file.Write("new");
  ASSERT_EQ(file.Finish(), WriteStatus::Saved);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFileBytes(target), "new");
}

TEST_F(ResultFileTest, AppendAddsInPlaceAndCreatesAMissingFile) {
  const fs::path path = folder_.Path() / "result.txt";
  for (const char* block : {"first\r\n", "second\r\n"}) {
    AtomicFileWriter file;
    ASSERT_EQ(file.Open(path, WriteMode::Append), WriteStatus::Saved);
    file.Write(block);
    ASSERT_EQ(file.Finish(), WriteStatus::Saved);
  }
  EXPECT_EQ(ReadFileBytes(path), "first\r\nsecond\r\n");
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"result.txt"});
}

TEST_F(ResultFileTest, ANameThatCannotBeAFileIsReportedAndNothingIsWritten) {
  fs::create_directory(folder_.Path() / "folder");
  for (const fs::path& path : {folder_.Path() / "missing" / "result.txt", folder_.Path() / "folder"}) {
    for (const WriteMode mode : {WriteMode::Replace, WriteMode::Append}) {
      AtomicFileWriter file;
      EXPECT_EQ(file.Open(path, mode), WriteStatus::CannotOpen) << path;
      file.Write("lost");
      EXPECT_EQ(file.Finish(), WriteStatus::CannotOpen) << path;
    }
  }
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"folder"});
  EXPECT_TRUE(fs::is_empty(folder_.Path() / "folder"));
}

}  // namespace
}  // namespace varlo
