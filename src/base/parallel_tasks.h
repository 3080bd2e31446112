// Work shared among threads: a known number of tasks, each taken by the
// first thread that is free, so that tasks of uneven size keep every
// thread busy.
#pragma once

#include <cstddef>
#include <functional>

namespace varlo {

// The number of threads that a run set to `threads` uses: the machine's
// cores for 0 or less (at least one), `threads` otherwise.
[[nodiscard]] int ThreadsFor(int threads);

// Runs `task(i)` once for every i in [0, count), on at most `threads`
// threads, the calling one among them, and returns once all have run. With
// one thread, or one task, the tasks run in order on the calling thread.
// When tasks throw, the others still run and the first exception, by task
// index, is thrown again here.
void RunTasks(int threads, std::size_t count, const std::function<void(std::size_t)>& task);

}  // namespace varlo
