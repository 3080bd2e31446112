// Counting the bytes of a stretch that are one of two: the line breaks that
// come before a region of a text, which a region's scan needs before it
// starts. A plain loop of compares does not vectorise, and takes longer than
// the scan of the region itself.
#pragma once

#include <cstddef>
#include <string_view>

namespace varlo::simd {

// The kernels of byte_find.h, which this header leaves out: its byte set
// is not the one of the window masks.
enum class ByteFindKernel;

// How many bytes of `text` are `a` or `b`.
[[nodiscard]] std::size_t CountEither(std::string_view text, unsigned char a, unsigned char b);
// The same with a given kernel, which must be available.
[[nodiscard]] std::size_t CountEither(std::string_view text, unsigned char a, unsigned char b, ByteFindKernel kernel);

}  // namespace varlo::simd
