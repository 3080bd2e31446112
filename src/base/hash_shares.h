// Work shared out by hash: each key falls in one of kHashShares shares, a
// share to a thread. The share comes from the hash's high bits, since hash
// tables take their slots from the low ones.
#pragma once

#include <cstddef>
#include <cstdint>

namespace varlo {

inline constexpr std::size_t kHashShares = 64;

[[nodiscard]] constexpr std::size_t HashShareOf(std::size_t hash) {
  static_assert(kHashShares == std::size_t{1} << 6, "the share is the top six bits of the mixed hash");
  return static_cast<std::size_t>((static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15ULL) >> 58);
}

}  // namespace varlo
