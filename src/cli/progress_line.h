// The one line a long varlo-cli run draws on a terminal: a bar, the
// documents read of all, the speed and the time left.
//
//   [########------------] 4/10 documents  12.5 MB/s  0:07 left
//
// Speed and time left come from the bytes of the documents read so far;
// before any is read they show as "-- MB/s" and "-:-- left".
#pragma once

#include <cstdint>
#include <string>

namespace varlo::cli {

struct ProgressState {
  int done = 0;  // documents read
  int count = 0;
  std::uint64_t bytesDone = 0;
  std::uint64_t bytesTotal = 0;
  double seconds = 0;  // since the run began
};

inline constexpr int kProgressBarWidth = 20;

[[nodiscard]] std::string ProgressLine(const ProgressState& state);

}  // namespace varlo::cli
