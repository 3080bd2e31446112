/*
 * Drives ResultFile through Open, Write and Finish on real files, then checks the returned status
 * and what is left in the folder. In Replace mode the new bytes gather in a temporary file beside
 * the result and take its name only at Finish, so a test can still read the old content in
 * between. In Append mode the bytes are added after what the file holds. A failed Open is
 * remembered: what is written afterwards is dropped, and Finish returns the same status again.
 */
#include "results/result_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "results/temporary_folder.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;

class ResultFileTest : public ::testing::Test {
 protected:
  // Starts out empty for every test, so FileNames can be compared with the exact list a test
  // should leave.
  TemporaryFolder folder_;
};

TEST_F(ResultFileTest, ReplaceWritesTheBytesAndLeavesNoTemporaryFile) {
  const fs::path path = folder_.Path() / "result.txt";
  WriteFileBytes(path, "old result\r\n");
  ResultFile file;
  ASSERT_EQ(file.Open(path, ResultFileMode::Replace), ResultFileStatus::Saved);
  file.Write("new ");
  file.Write("result\r\n");
  ASSERT_EQ(file.Finish(), ResultFileStatus::Saved);
  EXPECT_EQ(ReadFileBytes(path), "new result\r\n");
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"result.txt"});
}

TEST_F(ResultFileTest, ReplaceKeepsTheOldFileUntilTheNewOneIsComplete) {
  const fs::path path = folder_.Path() / "result.txt";
  WriteFileBytes(path, "old result\r\n");
  {
    // Finish is never called on this object, so its destructor, at the end of the block, has to
    // remove the temporary file.
    ResultFile file;
    ASSERT_EQ(file.Open(path, ResultFileMode::Replace), ResultFileStatus::Saved);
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
  ResultFile file;
  ASSERT_EQ(file.Open(path, ResultFileMode::Replace), ResultFileStatus::Saved);
  file.Write("new result");
  // Something else takes the name while the result is being composed.
  fs::create_directory(path);
  // A file cannot be renamed over a folder, so Finish must fail; the file inside shows that the
  // folder was left alone.
  WriteFileBytes(path / "inside.txt", "kept");
  EXPECT_EQ(file.Finish(), ResultFileStatus::CannotWrite);
  EXPECT_EQ(ReadFileBytes(path / "inside.txt"), "kept");
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"result.txt"});
}

TEST_F(ResultFileTest, ReplaceAvoidsAnExistingFileOfTheTemporaryName) {
  const fs::path path = folder_.Path() / "result.txt";
  // Takes a name of the temporary kind beforehand, so Open has to settle on another one, and
  // Finish may neither overwrite nor remove this file.
  WriteFileBytes(folder_.Path() / "result.txt.0.tmp", "someone else's");
  ResultFile file;
  ASSERT_EQ(file.Open(path, ResultFileMode::Replace), ResultFileStatus::Saved);
  file.Write("new");
  ASSERT_EQ(file.Finish(), ResultFileStatus::Saved);
  EXPECT_EQ(ReadFileBytes(path), "new");
  EXPECT_EQ(ReadFileBytes(folder_.Path() / "result.txt.0.tmp"), "someone else's");
}

TEST_F(ResultFileTest, ReplaceThroughALinkWritesTheFileItPointsTo) {
  const fs::path target = folder_.Path() / "kept.txt";
  const fs::path link = folder_.Path() / "result.txt";
  WriteFileBytes(target, "old");
  fs::create_symlink(target, link);
  ResultFile file;
  // Renaming over the link itself would turn it into a plain file and leave "old" in the target,
  // so the link has to be followed first.
  ASSERT_EQ(file.Open(link, ResultFileMode::Replace), ResultFileStatus::Saved);
  file.Write("new");
  ASSERT_EQ(file.Finish(), ResultFileStatus::Saved);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFileBytes(target), "new");
}

TEST_F(ResultFileTest, AppendAddsInPlaceAndCreatesAMissingFile) {
  const fs::path path = folder_.Path() / "result.txt";
  // The first round finds no file and creates it; the second opens it again and writes behind the
  // first block.
  for (const char* block : {"first\r\n", "second\r\n"}) {
    ResultFile file;
    ASSERT_EQ(file.Open(path, ResultFileMode::Append), ResultFileStatus::Saved);
    file.Write(block);
    ASSERT_EQ(file.Finish(), ResultFileStatus::Saved);
  }
  EXPECT_EQ(ReadFileBytes(path), "first\r\nsecond\r\n");
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"result.txt"});
}

TEST_F(ResultFileTest, ANameThatCannotBeAFileIsReportedAndNothingIsWritten) {
  fs::create_directory(folder_.Path() / "folder");
  // One path lacks its parent folder and the other names a folder, so neither can be opened in
  // either mode.
  for (const fs::path& path : {folder_.Path() / "missing" / "result.txt", folder_.Path() / "folder"}) {
    for (const ResultFileMode mode : {ResultFileMode::Replace, ResultFileMode::Append}) {
      ResultFile file;
      EXPECT_EQ(file.Open(path, mode), ResultFileStatus::CannotOpen) << path;
      file.Write("lost");
      EXPECT_EQ(file.Finish(), ResultFileStatus::CannotOpen) << path;
    }
  }
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"folder"});
  EXPECT_TRUE(fs::is_empty(folder_.Path() / "folder"));
}

}  // namespace
}  // namespace varlo
