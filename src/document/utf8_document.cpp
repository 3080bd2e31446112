/*
 * Decides whether a document's bytes are UTF-8 and turns those that are into code page 1252.
 * Utf8Check carries a half-read sequence from one Feed to the next and keeps its first fault for
 * good, so IsUtf8 speaks for the whole document only after the last piece. Utf8Decoder does not
 * validate: it counts on bytes the check has accepted, and holds back an unfinished sequence until
 * a later Feed completes it.
 */
#include "document/utf8_document.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "base/code_page_1252.h"
#include "document/unicode_fallback.h"

namespace varlo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length of the sequence a lead byte begins, 0 for a byte that begins
// none (a continuation byte, C0, C1, F5 and above).
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Whether any of the `N` * 8 bytes at `p` is above 127.
template <std::size_t N>
bool HasHighBit(const char* p) {
  std::uint64_t words[N];
  std::memcpy(words, p, sizeof words);
  std::uint64_t any = 0;
  for (const std::uint64_t word : words) any |= word;
  return (any & 0x8080808080808080u) != 0;
}

}  // namespace

void Utf8Check::Feed(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size() && !invalid_; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (start_.size() < kByteOrderMark.size()) {
      // These first three bytes also go through the sequence checks below, so a mark is validated
      // like any other three-byte character.
      start_ += bytes[i];
      byteOrderMark_ = start_ == kByteOrderMark;
    } else if (c < 0x80 && continuations_ == 0) {
      // Plain ASCII needs no look byte by byte: 32 at a time, then eight.
      while (bytes.size() - (i + 1) >= 32 && !HasHighBit<4>(bytes.data() + i + 1)) i += 32;
      while (bytes.size() - (i + 1) >= 8 && !HasHighBit<1>(bytes.data() + i + 1)) i += 8;
      while (i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) < 0x80) ++i;
      continue;
    }
    if (continuations_ > 0) {
      if (!IsContinuation(c)) {
        invalid_ = true;
        continue;
      }
      value_ = (value_ << 6) | (c & 0x3F);
      // E0 80 80 gives 0, below the 0x800 a three-byte sequence must reach, and is refused as
      // overlong.
      if (--continuations_ == 0 && (value_ < lowest_ || value_ > 0x10FFFF || (value_ >= 0xD800 && value_ <= 0xDFFF))) {
        invalid_ = true;
      }
      continue;
    }
    const int length = SequenceLength(c);
    if (length == 0) {
      invalid_ = true;
      continue;
    }
    if (length == 1) continue;
    multiByte_ = true;
    continuations_ = length - 1;
    static constexpr std::uint32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
    lowest_ = kLowest[length];
    // Keeps the lead's payload bits: C3 leaves 3, and a following A9 makes (3 << 6) | 0x29 = 0xE9.
    value_ = c & (0xFF >> (length + 1));
  }
}

// A sequence cut off by the document's end leaves `continuations_` above 0 and fails.
bool Utf8Check::IsUtf8() const { return !invalid_ && continuations_ == 0 && (multiByte_ || byteOrderMark_); }

void Utf8Decoder::Feed(std::string_view bytes, std::string& out) {
  pending_.append(bytes);
  std::string_view text = pending_;
  if (!started_) {
    // Too few bytes yet to tell a mark from text; they wait in `pending_`.
    if (text.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(text)) return;
    started_ = true;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  }
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // A byte that begins no sequence counts as length 1 and is copied as it stands, so the loop
    // still advances.
    const auto length = static_cast<std::size_t>(std::max(SequenceLength(lead), 1));
    if (text.size() - i < length) break;
    if (length == 1) {
      out += text[i];
    } else {
      char32_t character = lead & (0xFF >> (length + 1));
      for (std::size_t k = 1; k < length; ++k) character = (character << 6) | (text[i + k] & 0x3F);
      const std::optional<unsigned char> byte = cp1252::FromUnicode(character);
      const std::optional<unsigned char> letter = NearestCodePageLetter(character);
      if (!byte && !letter) ++replaced_;
      out += static_cast<char>(byte ? *byte : letter ? *letter : '?');
    }
    i += length;
  }
  // `text` views `pending_`, so the tail is copied into a new string before `pending_` is
  // overwritten.
  pending_ = std::string(text.substr(i));
}

}  // namespace varlo
