#include "cli/console_sink.h"

#include <iostream>

#include "base/code_page_1252.h"

namespace varlo::cli {

void ConsoleSink::ShowWarning(std::string_view text) {
  warningShown_ = true;
  std::cerr << cp1252::ToUtf8(text) << '\n';
}

void ConsoleSink::SetStatus(std::string_view text) { std::cerr << cp1252::ToUtf8(text) << '\n'; }

}  // namespace varlo::cli
