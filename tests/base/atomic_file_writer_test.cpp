/*
 * Runs AtomicFileWriter through its order of calls, Open, Write, then Finish, on real files in a
 * temporary folder, and compares the status and what the folder holds afterwards. Replace on a
 * regular file collects the new bytes in a second file beside it, which takes over the name only
 * at Finish. Append, and a target such as a FIFO, are written in place. Several tests end by
 * listing the folder, because a temporary file left behind would show up there.
 */
#include "base/atomic_file_writer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so each one gets its own folder and can reuse
// names such as result.txt.
class AtomicFileWriterTest : public ::testing::Test {
 protected:
  TempFolder folder_;
};

TEST_F(AtomicFileWriterTest, ReplaceWritesTheBytesAndLeavesNoTemporaryFile) {
  const fs::path path = folder_.Path() / "result.txt";
  WriteFileBytes(path, "old result\r\n");
  AtomicFileWriter file;
  ASSERT_EQ(file.Open(path, WriteMode::Replace), WriteStatus::Saved);
  // The pieces are joined in call order with nothing added between them, and the line break must
  // come out as the same two bytes.
  file.Write("new ");
  file.Write("result\r\n");
  ASSERT_EQ(file.Finish(), WriteStatus::Saved);
  EXPECT_EQ(ReadFileBytes(path), "new result\r\n");
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"result.txt"});
}

TEST_F(AtomicFileWriterTest, ReplaceKeepsTheOldFileUntilTheNewOneIsComplete) {
  const fs::path path = folder_.Path() / "result.txt";
  WriteFileBytes(path, "old result\r\n");
  {
    // The inner braces end the writer's life before the last two checks, so its destructor has to
    // clear away the unfinished file.
    AtomicFileWriter file;
    ASSERT_EQ(file.Open(path, WriteMode::Replace), WriteStatus::Saved);
    file.Write("half of a new result");
    EXPECT_EQ(ReadFileBytes(path), "old result\r\n");
    // The two names are result.txt and the temporary file, which must be in the same folder while
    // writing goes on.
    EXPECT_EQ(folder_.FileNames().size(), 2u) << "the new bytes go to a file beside the old one";
    // Abandoned without Finish, as when composing the result goes wrong.
  }
  EXPECT_EQ(ReadFileBytes(path), "old result\r\n");
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"result.txt"});
}

TEST_F(AtomicFileWriterTest, AFailedRenameLeavesWhatStoodThereAndNoTemporaryFile) {
  const fs::path path = folder_.Path() / "result.txt";
  AtomicFileWriter file;
  ASSERT_EQ(file.Open(path, WriteMode::Replace), WriteStatus::Saved);
  file.Write("new result");
  // Something else takes the name while the result is being composed.
  fs::create_directory(path);
  // A file inside the folder shows that the folder was neither emptied nor replaced to make way
  // for the result.
  WriteFileBytes(path / "inside.txt", "kept");
  // Open had already succeeded, so the lost name comes to light only here, and as CannotWrite
  // instead of CannotOpen.
  EXPECT_EQ(file.Finish(), WriteStatus::CannotWrite);
  EXPECT_EQ(ReadFileBytes(path / "inside.txt"), "kept");
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"result.txt"});
}

TEST_F(AtomicFileWriterTest, ReplaceAvoidsAnExistingFileOfTheTemporaryName) {
  const fs::path path = folder_.Path() / "result.txt";
  // This name is already taken, so the writer must pick another one and neither overwrite this
  // file nor remove it.
  WriteFileBytes(folder_.Path() / "result.txt.0.tmp", "someone else's");
  AtomicFileWriter file;
  ASSERT_EQ(file.Open(path, WriteMode::Replace), WriteStatus::Saved);
  file.Write("new");
  ASSERT_EQ(file.Finish(), WriteStatus::Saved);
  EXPECT_EQ(ReadFileBytes(path), "new");
  EXPECT_EQ(ReadFileBytes(folder_.Path() / "result.txt.0.tmp"), "someone else's");
}

TEST_F(AtomicFileWriterTest, ReplaceThroughALinkWritesTheFileItPointsTo) {
  const fs::path target = folder_.Path() / "kept.txt";
  const fs::path link = folder_.Path() / "result.txt";
  WriteFileBytes(target, "old");
  fs::create_symlink(target, link);
  AtomicFileWriter file;
  ASSERT_EQ(file.Open(link, WriteMode::Replace), WriteStatus::Saved);
  file.Write("new");
  ASSERT_EQ(file.Finish(), WriteStatus::Saved);
  // A rename onto the link itself would turn it into a regular file and leave "old" in kept.txt,
  // so the link and its target are both checked.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFileBytes(target), "new");
}

TEST_F(AtomicFileWriterTest, AppendAddsInPlaceAndCreatesAMissingFile) {
  const fs::path path = folder_.Path() / "result.txt";
  // The first round finds no file and has to create it; the second, with a new writer, must add
  // after the first block.
  for (const char* block : {"first\r\n", "second\r\n"}) {
    AtomicFileWriter file;
    ASSERT_EQ(file.Open(path, WriteMode::Append), WriteStatus::Saved);
    file.Write(block);
    ASSERT_EQ(file.Finish(), WriteStatus::Saved);
  }
  EXPECT_EQ(ReadFileBytes(path), "first\r\nsecond\r\n");
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"result.txt"});
}

TEST_F(AtomicFileWriterTest, ANameThatCannotBeAFileIsReportedAndNothingIsWritten) {
  fs::create_directory(folder_.Path() / "folder");
  // The link points to a file that does not exist. Opening it for writing could create gone.txt,
  // which the last check rules out.
  fs::create_symlink(folder_.Path() / "gone.txt", folder_.Path() / "dangling");
  for (const fs::path& path :
       {folder_.Path() / "missing" / "result.txt", folder_.Path() / "folder", folder_.Path() / "dangling"}) {
    for (const WriteMode mode : {WriteMode::Replace, WriteMode::Append}) {
      AtomicFileWriter file;
      // A plain EXPECT lets the test go on after the failed Open: Write must then drop its bytes,
      // and Finish must report the same CannotOpen.
      EXPECT_EQ(file.Open(path, mode), WriteStatus::CannotOpen) << path;
      file.Write("lost");
      EXPECT_EQ(file.Finish(), WriteStatus::CannotOpen) << path;
    }
  }
  EXPECT_EQ(folder_.FileNames(), (std::vector<std::string>{"dangling", "folder"}));
  EXPECT_TRUE(fs::is_empty(folder_.Path() / "folder"));
  EXPECT_FALSE(fs::exists(folder_.Path() / "gone.txt"));
}

// What is not a regular file is where the bytes go, directly or through a
// link: it is written in place and stays what it was. The test holds the
// FIFO open at both ends, so that neither side waits for the other.
TEST_F(AtomicFileWriterTest, AFifoIsWrittenInPlaceNotReplaced) {
  const fs::path fifo = folder_.Path() / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(fifo, folder_.Path() / "link");
  const int ends = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(ends, 0);
  for (const fs::path& name : {fifo, folder_.Path() / "link"}) {
    for (const WriteMode mode : {WriteMode::Replace, WriteMode::Append}) {
      AtomicFileWriter file;
      ASSERT_EQ(file.Open(name, mode), WriteStatus::Saved) << name;
      file.Write("result\r\n");
      EXPECT_EQ(file.Finish(), WriteStatus::Saved) << name;
      char received[64] = {};
      // Each round empties the pipe, so the next one sees only its own bytes. With O_NONBLOCK an
      // empty pipe gives -1 instead of a hang, and the count is then taken as 0.
      const ssize_t count = ::read(ends, received, sizeof received);
      EXPECT_EQ(std::string(received, count > 0 ? static_cast<std::size_t>(count) : 0), "result\r\n") << name;
      EXPECT_TRUE(fs::is_fifo(fifo)) << name;
    }
  }
  ::close(ends);
  EXPECT_EQ(folder_.FileNames(), (std::vector<std::string>{"link", "pipe"}));
}

TEST_F(AtomicFileWriterTest, AReplacedFileKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  const fs::path path = folder_.Path() / "result.txt";
  WriteFileBytes(path, "old");
  // Replace puts a new file under the old name, and that file would belong to root here unless the
  // writer passed on the old owner and group.
  ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
  AtomicFileWriter file;
  ASSERT_EQ(file.Open(path, WriteMode::Replace), WriteStatus::Saved);
  file.Write("new");
  ASSERT_EQ(file.Finish(), WriteStatus::Saved);
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, 4321u);
  EXPECT_EQ(after.st_gid, 4322u);
  EXPECT_EQ(ReadFileBytes(path), "new");
}

}  // namespace
}  // namespace varlo
