// Finding the first byte of a small set in a stretch of bytes: the readers'
// search for the bytes that end a run of text (line breaks, braces,
// backslash, NUL, the marker characters).
//
// The search uses the widest vector compare the processor offers, chosen
// once at run time; every kernel gives the same answer as the plain one,
// which is the reference the others are tested against.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace varlo::simd {

// At most kMaxBytes distinct bytes. Adding a byte already held changes
// nothing; adding one to a full set is refused.
class ByteSet {
 public:
  static constexpr int kMaxBytes = 16;

  constexpr ByteSet() = default;
  constexpr ByteSet(std::initializer_list<unsigned char> bytes) {
    for (const unsigned char c : bytes) Add(c);
  }

  // False when the set is full and does not hold `c`.
  constexpr bool Add(unsigned char c) {
    if (held_[c]) return true;
    if (count_ == kMaxBytes) return false;
    held_[c] = true;
    bytes_[static_cast<std::size_t>(count_++)] = c;
    (c < 0x80 ? lowHalf_ : highHalf_)[c & 15] |= static_cast<unsigned char>(1u << ((c >> 4) & 7));
    return true;
  }
  [[nodiscard]] bool Holds(unsigned char c) const { return held_[c]; }
  [[nodiscard]] int size() const { return count_; }
  [[nodiscard]] unsigned char operator[](int i) const { return bytes_[static_cast<std::size_t>(i)]; }

  // The set by nibbles, for table lookups: bit h of entry l of the first
  // table says whether the set holds byte h * 16 + l (h below 8); the
  // second table does the same for h * 16 + 128 + l.
  [[nodiscard]] const std::array<unsigned char, 16>& LowHalfByNibbles() const { return lowHalf_; }
  [[nodiscard]] const std::array<unsigned char, 16>& HighHalfByNibbles() const { return highHalf_; }

 private:
  std::array<unsigned char, kMaxBytes> bytes_{};
  int count_ = 0;
  std::array<bool, 256> held_{};
  std::array<unsigned char, 16> lowHalf_{};
  std::array<unsigned char, 16> highHalf_{};
};

enum class ByteFindKernel { Plain, Sse2, Avx2 };

// The kernels this processor can run, the plain one first.
[[nodiscard]] std::vector<ByteFindKernel> AvailableByteFindKernels();

// The offset in `text` of its first byte that `set` holds; text.size() when
// there is none.
[[nodiscard]] std::size_t FindFirstOf(std::string_view text, const ByteSet& set);
// The same with a given kernel, which must be available.
[[nodiscard]] std::size_t FindFirstOf(std::string_view text, const ByteSet& set, ByteFindKernel kernel);

}  // namespace varlo::simd
