/*
 * Checks RunTasks, which calls a function once for each index below a count on a chosen number of
 * threads, and ThreadsFor, which turns a setting into a thread count. Results are gathered through
 * captured variables and read after RunTasks returns.
 */
#include "base/parallel_tasks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace varlo {
namespace {

TEST(ParallelTasks, RunsEveryTaskOnceAtAnyThreadCount) {
  for (const int threads : {0, 1, 2, 7, 64}) {
    std::vector<std::atomic<int>> runs(1000);
    RunTasks(threads, runs.size(), [&](std::size_t i) { ++runs[i]; });
    for (std::size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i].load(), 1) << "task " << i << ", " << threads;
  }
  RunTasks(4, 0, [](std::size_t) { FAIL() << "no task to run"; });
}

TEST(ParallelTasks, OneThreadRunsInOrderOnTheCaller) {
  // Needs no lock, because with one thread the tasks run on the caller.
  std::vector<std::size_t> order;
  RunTasks(1, 5, [&](std::size_t i) { order.push_back(i); });
  EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
}

TEST(ParallelTasks, TheFirstFailureByIndexIsThrownAfterTheOthersRan) {
  for (const int threads : {1, 3}) {
    std::atomic<int> ran{0};
    try {
      RunTasks(threads, 50, [&](std::size_t i) {
        // Counted before the throw, so the two failing tasks are part of the 50.
        ++ran;
        if (i == 7 || i == 30) throw std::runtime_error("task " + std::to_string(i));
      });
      FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
      // Task 30 may fail earlier in time when three threads run; index 7 must still win.
      EXPECT_STREQ(e.what(), "task 7");
    }
    EXPECT_EQ(ran.load(), 50);
  }
}

TEST(ParallelTasks, ThreadsForReadsZeroAsTheMachinesCores) {
  EXPECT_GE(ThreadsFor(0), 1);
  EXPECT_EQ(ThreadsFor(-3), ThreadsFor(0));
  EXPECT_EQ(ThreadsFor(5), 5);
}

}  // namespace
}  // namespace varlo
