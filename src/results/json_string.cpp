/*
 * Quotes text as JSON strings; JsonString converts to UTF-8 first, then shares the escaping in
 * JsonUtf8String.
 */
#include "results/json_string.h"

#include <cstdio>

#include "base/code_page_1252.h"

namespace varlo {

std::string JsonString(std::string_view text) { return JsonUtf8String(cp1252::ToUtf8(text)); }

std::string JsonUtf8String(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() + 2);
  out += '"';
  for (char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace varlo
