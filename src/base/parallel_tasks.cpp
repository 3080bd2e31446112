/*
 * Workers draw task indexes from one shared counter until it passes the count, so each index is
 * handed out once, and a failure is kept until every worker has stopped.
 */
#include "base/parallel_tasks.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace varlo {

int ThreadsFor(int threads) {
  if (threads > 0) return threads;
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void RunTasks(int threads, std::size_t count, const std::function<void(std::size_t)>& task) {
  if (count == 0) return;
  // At least one worker, so that workers - 1 below cannot wrap.
  const auto workers = std::min(static_cast<std::size_t>(std::max(threads, 1)), count);
  std::atomic<std::size_t> next{0};
  std::mutex failureLock;
  std::exception_ptr failure;
  std::size_t failedTask = count;
  auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        task(i);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        // If tasks 7 and 3 both throw, 3 is kept whichever came first.
        if (i < failedTask) {
          failedTask = i;
          failure = std::current_exception();
        }
      }
    }
  };
  {
    // Leaving this block joins the helpers, so the failure is read below without the lock.
    std::vector<std::jthread> helpers;
    helpers.reserve(workers - 1);
    for (std::size_t w = 1; w < workers; ++w) helpers.emplace_back(work);
    work();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace varlo
