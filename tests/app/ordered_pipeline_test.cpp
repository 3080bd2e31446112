/*
 * Checks that OrderedPipeline returns the results of a callback in index order, whatever the
 * number of threads, and limits how many it makes before they are taken. The tests take items one
 * by one, counting the callback's runs or making one of them throw.
 */
#include "app/ordered_pipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>

namespace varlo {
namespace {

// Counts the items begun and taken, and the most ever begun past those taken.
struct Watch {
  std::mutex lock;
  std::size_t begun = 0;
  std::size_t taken = 0;
  std::size_t mostAhead = 0;

  // The callback may run on several threads while the test thread calls Took, so both counts
  // change under one lock. The unsigned difference cannot wrap, because an item is begun before
  // Take returns it.
  void Begin() {
    const std::lock_guard guard(lock);
    ++begun;
    mostAhead = std::max(mostAhead, begun - taken);
  }
  void Took() {
    const std::lock_guard guard(lock);
    ++taken;
  }
};

struct Sizes {
  int threads;
  std::size_t ahead;
  std::size_t window;  // the most made past the last item taken
};
// With 0 or 1 threads the window is 1, whatever the ahead value; otherwise it is the larger of the
// two, so 7 threads with 3 ahead give 7.
constexpr Sizes kSizes[] = {{0, 0, 1}, {1, 5, 1}, {2, 2, 2}, {7, 3, 7}, {3, 12, 12}};

TEST(OrderedPipeline, GivesEveryItemInIndexOrderAndMakesFewAhead) {
  for (const auto [threads, ahead, window] : kSizes) {
    constexpr std::size_t kCount = 60;
    Watch watch;
    OrderedPipeline<std::string> pipeline(threads, ahead, kCount, [&watch](std::size_t i) {
      watch.Begin();
      return std::to_string(i * i);
    });
    for (std::size_t i = 0; i < kCount; ++i) {
      ASSERT_EQ(pipeline.Take(), std::to_string(i * i)) << "item " << i << ", " << threads << " threads";
      watch.Took();
    }
    EXPECT_EQ(watch.begun, kCount) << threads;
    // The one being taken is begun before it is counted as taken.
    EXPECT_LE(watch.mostAhead, window + 1) << threads << " threads, " << ahead << " ahead";
  }
}

TEST(OrderedPipeline, AFailureIsThrownByTheTakeOfItsItemOnly) {
  for (const int threads : {1, 3}) {
    OrderedPipeline<int> pipeline(threads, 2, 6, [](std::size_t i) {
      if (i == 2) throw std::runtime_error("item 2");
      return static_cast<int>(i);
    });
    EXPECT_EQ(pipeline.Take(), 0);
    EXPECT_EQ(pipeline.Take(), 1);
    EXPECT_THROW((void)pipeline.Take(), std::runtime_error) << threads;
    // The failure uses up its own turn only: the next Take gives item 3.
    for (int i = 3; i < 6; ++i) EXPECT_EQ(pipeline.Take(), i) << threads;
  }
}

TEST(OrderedPipeline, LeftEarlyItMakesNoMoreThanItsWindow) {
  for (const auto [threads, ahead, window] : kSizes) {
    // Declared outside the block so that it outlives the pipeline, which is destroyed before the
    // count is read. With 7 threads and 3 items taken, at most 10 of the 1000 may have been made.
    std::atomic<std::size_t> made{0};
    {
      OrderedPipeline<int> pipeline(threads, ahead, 1000, [&made](std::size_t i) {
        ++made;
        return static_cast<int>(i);
      });
      for (int i = 0; i < 3; ++i) ASSERT_EQ(pipeline.Take(), i);
    }
    EXPECT_GE(made.load(), 3u) << threads;
    EXPECT_LE(made.load(), 3 + window) << threads << " threads, " << ahead << " ahead";
  }
}

}  // namespace
}  // namespace varlo
