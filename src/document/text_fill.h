// Room for a document's text, made so that filling it costs no more than
// writing it: the first touch of fresh memory is paid once per large page
// where the system offers large pages, and the text is never filled with
// zeros before its bytes are written.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace varlo {

// Empties `text` and gives it room for `capacity` bytes.
void ReserveText(std::string& text, std::size_t capacity);

// Gives `text` room for `capacity` bytes and has `fill` write them from the
// start; `fill` returns how many it wrote, which becomes the text's size.
// Threads that `fill` starts share the first touch of the memory.
void FillText(std::string& text, std::size_t capacity, const std::function<std::size_t(char*, std::size_t)>& fill);

}  // namespace varlo
