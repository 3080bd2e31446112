// The save command's work once the result dialog has been answered: the
// file name as typed, the file opened for append or replace, the result
// written into it.
//
// A file that cannot be opened is told before anything else happens, so the
// window's documents are left as they were; a file that cannot be written is
// told after. Either way the caller warns, naming the file: a result is
// never lost without a word. A replace that fails leaves the old file whole
// (see result_file.h).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/atomic_file_writer.h"
#include "results/result_writer.h"

namespace varlo {

// The name typed in the dialog without the blanks and control bytes (0 to
// 32) around it.
[[nodiscard]] std::string ResultFileName(std::string_view typed);

struct ResultFileChoice {
  std::filesystem::path path;
  bool append = false;  // "Ajouter au fichier"
  bool utf8 = false;    // the bytes converted from code page 1252 to UTF-8
};

// With no section chosen the file is still opened, and when replaced, left
// empty.
[[nodiscard]] WriteStatus SaveResult(const ResultFileChoice& file, const ResultSource& source,
                                     const ResultSections& sections, ExtractDocuments& documents);

}  // namespace varlo
