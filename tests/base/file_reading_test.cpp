/*
 * Checks the ways to read a file: into one string, in pieces handed to a callback, or whole
 * through an opened object, where several threads may share the work. The sample bytes include
 * line breaks and a zero byte, which text mode or C string handling would spoil. Depending on the
 * function, failure shows as nullopt, a status, a null pointer or false.
 */
#include "base/file_reading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

using test::TempFolder;

TEST(ReadWholeFile, GivesEveryByteUnchanged) {
  const TempFolder folder;
  // The explicit length 7 keeps the zero byte and what follows it; without it the string would
  // stop after "b".
  std::string bytes = std::string("a\r\nb\0c\x1A", 7) + std::string(200000, '\xE9');
  test::WriteFileBytes(folder.Path() / "f.bin", bytes);
  EXPECT_EQ(ReadWholeFile((folder.Path() / "f.bin").string()), bytes);
  test::WriteFileBytes(folder.Path() / "empty", "");
  // An empty file is a successful read of no bytes, distinct from the nullopt of a failure.
  EXPECT_EQ(ReadWholeFile((folder.Path() / "empty").string()), std::string());
}

TEST(ReadWholeFile, RefusesWhatIsNoFile) {
  const TempFolder folder;
  EXPECT_EQ(ReadWholeFile((folder.Path() / "missing").string()), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder.Path().string()), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder.Folder()), std::nullopt);
}

TEST(ReadFilePieces, HandsOverThePiecesInOrder) {
  const TempFolder folder;
  std::string bytes;
  // Running numbers make the text differ along its length, so swapped or repeated pieces would
  // change the joined result.
  for (int i = 0; bytes.size() < 300000; ++i) bytes += std::to_string(i) + ' ';
  test::WriteFileBytes(folder.Path() / "f", bytes);
  std::string joined;
  int pieces = 0;
  EXPECT_EQ(ReadFilePieces((folder.Path() / "f").string(),
                           [&](std::string_view piece) {
                             joined.append(piece);
                             ++pieces;
                           }),
            FileReadStatus::Read);
  EXPECT_EQ(joined, bytes);
  // With a single piece the check of the order would prove nothing.
  EXPECT_GT(pieces, 1);
  EXPECT_EQ(ReadFilePieces(folder.Path().string(), [&](std::string_view) { ++pieces; }), FileReadStatus::CannotOpen);
}

TEST(WholeFile, HoldsEveryByteOfARegularFile) {
  const TempFolder folder;
  // The file is 100009 bytes long, enough for three parts of at least 30000. The closing "end"
  // would reveal a lost or misplaced tail.
  const std::string bytes = std::string("a\r\nb\0c", 6) + std::string(100000, '\xE9') + "end";
  test::WriteFileBytes(folder.Path() / "f.bin", bytes);
  // One thread; parts read side by side, a few and as many as may be.
  const struct {
    int threads;
    std::size_t smallestPart;
  } ways[] = {{1, kSmallestFilePart}, {3, 30000}, {7, 1}};
  for (const auto& way : ways) {
    const std::unique_ptr<WholeFile> whole =
        WholeFile::Open((folder.Path() / "f.bin").string(), way.threads, way.smallestPart);
    if (!whole) GTEST_SKIP() << "this system reads no files whole";
    EXPECT_EQ(whole->bytes(), bytes) << way.threads << " threads";
  }
}

TEST(WholeFile, LeavesToReadFilePiecesWhatCannotBeReadWhole) {
  const TempFolder folder;
  test::WriteFileBytes(folder.Path() / "empty", "");
  // The empty file is refused here, although ReadWholeFile accepts it.
  for (const std::filesystem::path& path : {folder.Path() / "missing", folder.Path() / "empty", folder.Path()}) {
    EXPECT_EQ(WholeFile::Open(path.string()), nullptr) << path;
    EXPECT_EQ(RegularFile::Open(path.string()), nullptr) << path;
  }
}

TEST(RegularFile, ReadsIntoTheCallersRoomOnlyAFileOfTheSizeItWasOpenedAt) {
  const TempFolder folder;
  const std::filesystem::path path = folder.Path() / "f.bin";
  const std::string bytes = std::string("a\r\nb\0c", 6) + std::string(100000, '\xE9');
  test::WriteFileBytes(path, bytes);
  const std::unique_ptr<RegularFile> file = RegularFile::Open(path.string());
  if (!file) GTEST_SKIP() << "this system reads no files whole";
  ASSERT_EQ(file->size(), bytes.size());
  for (const int threads : {1, 4}) {
    // The dashes make any stretch that a thread failed to fill visible in the comparison.
    std::string room(bytes.size(), '-');
    EXPECT_TRUE(file->ReadInto(room.data(), threads, 1000)) << threads << " threads";
    EXPECT_EQ(room, bytes) << threads << " threads";
  }
  // Changed since it was opened: longer, then shorter.
  std::string room(bytes.size(), '-');
  // The file goes from 100006 bytes to 100007, then to 100005. The object still expects the size
  // found at Open, so both reads must fail.
  test::WriteFileBytes(path, bytes + "z");
  EXPECT_FALSE(file->ReadInto(room.data()));
  test::WriteFileBytes(path, bytes.substr(1));
  EXPECT_FALSE(file->ReadInto(room.data()));
}

}  // namespace
}  // namespace varlo
