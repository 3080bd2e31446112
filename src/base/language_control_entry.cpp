#include "base/language_control_entry.h"

#include <optional>

namespace varlo {
namespace {

constexpr std::string_view kPartBreak = "\":\"";
constexpr std::string_view kItemBreak = "\\r\\n";

// The last part of an entry runs to the line's closing double quote.
std::string_view BeforeClosingQuote(std::string_view part) {
  const std::size_t quote = part.rfind('"');
  return quote == std::string_view::npos ? part : part.substr(0, quote);
}

}  // namespace

ControlEntry ReadControlEntry(std::string_view afterKey) {
  if (afterKey.starts_with('"')) afterKey.remove_prefix(1);
  ControlEntry entry;
  // What follows the last `":"` read; nothing once the last part is read.
  std::optional<std::string_view> rest = afterKey;
  for (std::string* part : {&entry.caption, &entry.hint}) {
    if (!rest) break;
    const std::size_t end = rest->find(kPartBreak);
    if (end == std::string_view::npos) {
      *part = BeforeClosingQuote(*rest);
      rest.reset();
    } else {
      *part = rest->substr(0, end);
      rest = rest->substr(end + kPartBreak.size());
    }
  }
  if (rest) entry.items = BeforeClosingQuote(*rest);
  return entry;
}

std::vector<std::string> ControlItems(std::string_view items) {
  std::vector<std::string> list;
  while (!items.empty()) {
    const std::size_t end = items.find(kItemBreak);
    list.emplace_back(items.substr(0, end));
    if (end == std::string_view::npos) break;
    items.remove_prefix(end + kItemBreak.size());
  }
  return list;
}

}  // namespace varlo
