// An initialisation file: sections in square brackets, lines key=value.
//
// Every line is kept as it was read, in its order: comments, blank lines,
// and the sections and keys the program does not know survive a write.
// Section and key names are compared trimmed and ignoring case, values are
// read trimmed, and the first of two equal sections or keys is the one
// read and written. Lines are read with CR LF or LF and written with CR LF.
// Each write rewrites the file on disk at once and says whether it could;
// a failed write leaves what the object holds as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace varlo {

class IniFile {
 public:
  // Reads the file at `path`. A missing file reads as empty and the first
  // write creates it. Returns false when the file exists but cannot be
  // read; every write then fails too, so that settings never read are not
  // overwritten.
  [[nodiscard]] bool Load(std::filesystem::path path);

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

  [[nodiscard]] std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
  // The fallback too when the value is not a decimal number in range.
  [[nodiscard]] int ReadInteger(std::string_view section, std::string_view key, int fallback) const;

  // Replaces the key's line in place, or adds it at the end of its section,
  // or adds the section at the end of the file. Fails when the file cannot
  // be written, or when the names would not read back as written: an empty
  // key, a key that holds "=" or begins with ";" or "[", a section that
  // holds "]", or a line end anywhere.
  [[nodiscard]] bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  [[nodiscard]] bool WriteInteger(std::string_view section, std::string_view key, int value);

 private:
  std::filesystem::path path_;
  std::vector<std::string> lines_;
  bool writable_ = false;
};

}  // namespace varlo
