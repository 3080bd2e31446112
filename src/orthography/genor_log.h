// The Genor list file: one line for every application of a variant rule,
// written while variants are generated so that a scholar can see which rule
// produced which word.
//
// Each line is the word, the rule's `from` and `to`, the variant, the rule's
// level and the 1-based position of the match, separated by tabs and ended
// by CR LF. A line is flushed as soon as it is written. A variant already
// known is listed again each time a rule produces it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "orthography/genor_rules.h"

namespace varlo {

inline constexpr std::string_view kGenorListFileName = "Varlo_Genor.txt";

// Where the Genor list file lives: beside the program.
[[nodiscard]] std::filesystem::path GenorListPath(const std::filesystem::path& programFolder);

class GenorLog {
 public:
  // Creates or empties the file at `path` and opens it for writing. False
  // when it cannot be opened; nothing is then written.
  [[nodiscard]] bool Open(const std::filesystem::path& path);

  [[nodiscard]] bool IsOpen() const { return file_.is_open(); }

  // `x` is the 0-based byte position of the match in `word`.
  void Write(std::string_view word, const cGenoa& rule, std::string_view variant, std::size_t x);

  // Closes the file. False when it was never opened or a line could not be
  // written, so that the caller can warn that the list is incomplete.
  [[nodiscard]] bool Close();

 private:
  std::ofstream file_;
  bool complete_ = false;
};

}  // namespace varlo
