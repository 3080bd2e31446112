// This file alone is built to the newest standard the compiler offers (see
// CMakeLists.txt), where std::string can be sized without being filled.
#include "document/text_fill.h"

#include <cstdint>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace varlo {
namespace {

// Asks for the whole large pages inside [data, data + size) to be backed by
// large pages; the system may refuse, and nothing changes but the speed.
void AskForLargePages([[maybe_unused]] char* data, [[maybe_unused]] std::size_t size) {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t kLargePage = std::uintptr_t{1} << 21;
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t last = (start + size) & ~(kLargePage - 1);
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

}  // namespace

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
