// Fingerprints of words ignoring case, for telling variants apart without
// making them.
//
// A word's fingerprint is its length and two polynomial hashes of its
// folded bytes, each modulo the prime 2^61 - 1 in its own base. Two words
// fold byte for byte alike, as under IgnoringCaseLess, when they have the
// same fingerprint; two that differ share one with a chance of about
// 2^-120, far below that of a memory fault.
//
// The hash of a concatenation follows from the hashes of its pieces, so the
// fingerprint of a word rewritten at one place follows from the prefix
// fingerprints of the word and the fingerprint of what is put in, in a few
// multiplications: the work does not grow with the word.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace varlo {

// Arithmetic modulo the prime 2^61 - 1, without a comparison: a fuzzing
// build traces every comparison, and these run several times for every
// variant.
namespace mod61 {

constexpr std::uint64_t kPrime = (std::uint64_t{1} << 61) - 1;

// x modulo kPrime, for x up to 2 kPrime.
constexpr std::uint64_t Reduce(std::uint64_t x) { return x - kPrime * ((x + 1) >> 61); }
constexpr std::uint64_t Add(std::uint64_t x, std::uint64_t y) { return Reduce(x + y); }
constexpr std::uint64_t Sub(std::uint64_t x, std::uint64_t y) { return Reduce(x + kPrime - y); }
constexpr std::uint64_t Mul(std::uint64_t x, std::uint64_t y) {
  __extension__ typedef unsigned __int128 Wide;
  const Wide product = static_cast<Wide>(x) * y;
  const std::uint64_t folded =
      (static_cast<std::uint64_t>(product) & kPrime) + static_cast<std::uint64_t>(product >> 61);
  return Reduce((folded & kPrime) + (folded >> 61));
}

// base^0 .. base^(kTabled - 1), for the lengths a variant's pieces have.
constexpr std::size_t kTabled = 512;
using PowerTable = std::array<std::uint64_t, kTabled>;
constexpr PowerTable PowersOf(std::uint64_t base) {
  PowerTable powers{1};
  for (std::size_t n = 1; n < kTabled; ++n) powers[n] = Mul(powers[n - 1], base);
  return powers;
}

constexpr std::uint64_t Power(const PowerTable& table, std::uint64_t base, std::size_t n) {
  if (n < kTabled) return table[n];
  std::uint64_t result = 1;
  for (; n != 0; n >>= 1, base = Mul(base, base)) {
    if (n & 1) result = Mul(result, base);
  }
  return result;
}

}  // namespace mod61

class Fingerprint {
 public:
  Fingerprint() = default;  // that of the empty word
  explicit Fingerprint(std::string_view word);

  // That of the byte whose folded form is `folded`.
  [[nodiscard]] static Fingerprint OfFolded(unsigned char folded) {
    // Plus one, so that no byte counts as nothing.
    return {folded + 1u, folded + 1u, 1};
  }

  // This word followed by `next`.
  [[nodiscard]] Fingerprint Then(const Fingerprint& next) const {
    const Fingerprint shift = Power(next.length_);
    return {mod61::Add(mod61::Mul(a_, shift.a_), next.a_), mod61::Add(mod61::Mul(b_, shift.b_), next.b_),
            length_ + next.length_};
  }

  // The bytes that `prefix` has beyond `shorter`, a prefix of it.
  [[nodiscard]] static Fingerprint Between(const Fingerprint& shorter, const Fingerprint& prefix) {
    const std::size_t length = prefix.length_ - shorter.length_;
    const Fingerprint shift = Power(length);
    return {mod61::Sub(prefix.a_, mod61::Mul(shorter.a_, shift.a_)),
            mod61::Sub(prefix.b_, mod61::Mul(shorter.b_, shift.b_)), length};
  }

  [[nodiscard]] std::size_t Length() const { return length_; }

  bool operator==(const Fingerprint&) const = default;

  struct Hash {
    std::size_t operator()(const Fingerprint& f) const { return static_cast<std::size_t>(f.a_ ^ (f.b_ << 1)); }
  };

 private:
  static constexpr std::uint64_t kBaseA = 0x1F3D5B79A2C4E681u % mod61::kPrime;
  static constexpr std::uint64_t kBaseB = 0x0B5AD4ECEDA1CE2Bu % mod61::kPrime;
  static constexpr mod61::PowerTable kPowersA = mod61::PowersOf(kBaseA);
  static constexpr mod61::PowerTable kPowersB = mod61::PowersOf(kBaseB);

  Fingerprint(std::uint64_t a, std::uint64_t b, std::size_t length) : a_(a), b_(b), length_(length) {}

  // The bases raised to `n`, which shift a hash past n bytes.
  static Fingerprint Power(std::size_t n) {
    return {mod61::Power(kPowersA, kBaseA, n), mod61::Power(kPowersB, kBaseB, n), 0};
  }

  std::uint64_t a_ = 0;
  std::uint64_t b_ = 0;
  std::size_t length_ = 0;
};

// The fingerprints of every prefix of one word, from which those of its
// variants follow.
class PrefixFingerprints {
 public:
  explicit PrefixFingerprints(std::string_view word);

  // The fingerprint of the word rewritten at byte x: its first x bytes, the
  // word whose fingerprint is `put` in place of the `replaced` bytes from
  // x, and at most `keptAfter` of the bytes after those.
  [[nodiscard]] Fingerprint OfRewrite(std::size_t x, std::size_t replaced, const Fingerprint& put,
                                      std::size_t keptAfter) const {
    const std::size_t after = x + replaced;
    const std::size_t end = std::min(prefixes_.size() - 1, after + keptAfter);
    return prefixes_[x].Then(put).Then(Fingerprint::Between(prefixes_[after], prefixes_[end]));
  }

 private:
  std::vector<Fingerprint> prefixes_;  // of the first 0, 1, ... bytes
};

}  // namespace varlo
