// A file on disk written as a byte sink: a result file, a collection, the
// Genor list, the settings and label files.
//
// Appending writes in place at the end of the file, creating it when it is
// missing. So does any save to what is not a regular file (a device such as
// /dev/null, a FIFO, a socket). A link whose target is missing, or a folder,
// cannot be opened. Replacing never touches the old file until the new one is
// complete: the bytes go to a temporary file beside it, which is renamed
// over the old one by Finish. A replace that fails at any point leaves the
// old file as it was and no temporary file behind; an append that fails
// while writing may have added part of its bytes.
//
// Usage: Open, Write any number of times, Finish. Whatever fails is told by
// Open or Finish; Write on a file that did not open does nothing.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "base/byte_sink.h"

namespace varlo {

enum class WriteMode { Replace, Append };

enum class WriteStatus {
  Saved,
  CannotOpen,   // nothing was written
  CannotWrite,  // writing, closing or the final rename failed
};

class AtomicFileWriter final : public ByteSink {
 public:
  AtomicFileWriter() = default;
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
  // A replace that was never finished takes its temporary file away.
  ~AtomicFileWriter() override;

  [[nodiscard]] WriteStatus Open(const std::filesystem::path& path, WriteMode mode);
  void Write(std::string_view bytes) override;
  [[nodiscard]] WriteStatus Finish();

 private:
  void Discard();

  std::filesystem::path path_;
  std::filesystem::path temporary_;  // empty when appending
  std::ofstream stream_;
};

// Replaces the file at `path` with `bytes`, as Open, Write and Finish do.
[[nodiscard]] WriteStatus ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace varlo
