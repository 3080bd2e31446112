// This file alone is built to the newest standard the compiler offers (see
// CMakeLists.txt), where std::string can be sized without being filled.
#include "document/text_fill.h"

#include "base/large_pages.h"

namespace varlo {

void ReserveText(std::string& text, std::size_t capacity) {
  text = {};
  text.reserve(capacity);
  AskForLargePages(text.data(), text.capacity());
}

void FillText(std::string& text, std::size_t capacity, const std::function<std::size_t(char*, std::size_t)>& fill) {
  ReserveText(text, capacity);
#if defined(__cpp_lib_string_resize_and_overwrite)
  text.resize_and_overwrite(capacity, [&fill](char* data, std::size_t size) { return fill(data, size); });
#else
  text.resize(capacity);
  text.resize(fill(text.data(), capacity));
#endif
}

}  // namespace varlo
