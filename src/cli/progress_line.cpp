/*
 * Formats one progress state as a line of text: bar, document count, speed and time left. Nothing
 * is kept between calls.
 */
#include "cli/progress_line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace varlo::cli {
namespace {

// Filled by bytes read when the sizes are known, else by documents.
std::string Bar(const ProgressState& s) {
  // With no byte total, 3 of 4 documents give 0.75; with no documents either, the bar stays empty.
  const double fraction = s.bytesTotal > 0 ? static_cast<double>(s.bytesDone) / static_cast<double>(s.bytesTotal)
                          : s.count > 0    ? static_cast<double>(s.done) / s.count
                                           : 0.0;
  // Keeps both string lengths below from going negative if more was read than the total says.
  const int filled = std::clamp(static_cast<int>(fraction * kProgressBarWidth), 0, kProgressBarWidth);
  return "[" + std::string(filled, '#') + std::string(kProgressBarWidth - filled, '-') + "]";
}

std::string SpeedAndTimeLeft(const ProgressState& s) {
  // Also keeps the divisions below from dividing by zero.
  if (s.bytesDone == 0 || s.seconds <= 0) return "-- MB/s  -:-- left";
  const double bytesPerSecond = static_cast<double>(s.bytesDone) / s.seconds;
  const double bytesLeft = static_cast<double>(s.bytesTotal - std::min(s.bytesDone, s.bytesTotal));
  const long long left = std::llround(bytesLeft / bytesPerSecond);
  char text[64];
  // At 2,500,000 bytes a second with 125 seconds left, this gives "2.5 MB/s  2:05 left".
  std::snprintf(text, sizeof text, "%.1f MB/s  %lld:%02lld left", bytesPerSecond / 1e6, left / 60, left % 60);
  return text;
}

}  // namespace

std::string ProgressLine(const ProgressState& state) {
  return Bar(state) + " " + std::to_string(state.done) + "/" + std::to_string(state.count) +
         (state.count == 1 ? " document  " : " documents  ") + SpeedAndTimeLeft(state);
}

}  // namespace varlo::cli
