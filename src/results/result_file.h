// A result file on disk, written as a byte sink.
//
// Appending writes in place at the end of the file, creating it when it is
// missing. Replacing never touches the old file until the new one is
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

#include "results/byte_sink.h"

namespace varlo {

enum class ResultFileMode { Replace, Append };

enum class ResultFileStatus {
  Saved,
  CannotOpen,   // nothing was written
  CannotWrite,  // writing, closing or the final rename failed
};

class ResultFile final : public ByteSink {
 public:
  ResultFile() = default;
  ResultFile(const ResultFile&) = delete;
  ResultFile& operator=(const ResultFile&) = delete;
  // A replace that was never finished takes its temporary file away.
  ~ResultFile() override;

  [[nodiscard]] ResultFileStatus Open(const std::filesystem::path& path, ResultFileMode mode);
  void Write(std::string_view bytes) override;
  [[nodiscard]] ResultFileStatus Finish();

 private:
  void Discard();

  std::filesystem::path path_;
  std::filesystem::path temporary_;  // empty when appending
  std::ofstream stream_;
};

}  // namespace varlo
