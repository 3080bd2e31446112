// Where a result goes: a sink of code-page-1252 bytes.
//
// The writer hands over finished pieces (a header, a list line, an extract)
// in order and never reads back. A string sink keeps them for varlo-cli and
// the tests; a result file (result_file.h) writes them to disk. Utf8Sink
// converts on the way through: code page 1252 maps byte by byte, so
// converting each piece gives the same bytes as converting the whole result
// at the very end.
#pragma once

#include <string>
#include <string_view>

#include "base/code_page_1252.h"

namespace varlo {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Write(std::string_view bytes) = 0;
};

class StringSink final : public ByteSink {
 public:
  void Write(std::string_view bytes) override { bytes_.append(bytes); }
  [[nodiscard]] const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Passes everything on to `target` as UTF-8.
class Utf8Sink final : public ByteSink {
 public:
  explicit Utf8Sink(ByteSink& target) : target_(target) {}
  void Write(std::string_view bytes) override { target_.Write(cp1252::ToUtf8(bytes)); }

 private:
  ByteSink& target_;
};

}  // namespace varlo
