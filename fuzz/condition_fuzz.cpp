// Evaluates arbitrary conditions on arbitrary words. The input is one byte
// for the match position (read as signed, so that positions before the word
// are tried too), the condition up to the first line feed, then the word.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "orthography/condition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int x = static_cast<std::int8_t>(data[0]);
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t split = rest.find('\n');
  const std::string_view condition = rest.substr(0, split);
  // The word in a heap block of its own size, so that a read past its end is caught.
  const std::string_view text = split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);
  const std::vector<char> word(text.begin(), text.end());
  (void)varlo::EvaluateCondition(condition, word.data(), x, static_cast<int>(word.size()));
  return 0;
}
