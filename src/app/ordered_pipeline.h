// Items made on a pool of threads and taken one by one, in index order, on
// the thread that made the pipeline: while the taker deals with item i, the
// pool makes the items after it, never more than `ahead` past the last one
// taken, so that the items waiting hold bounded memory and a taker held up
// for a while does not stop the pool at once.
//
// Each thread waits only for what concerns it: the taker for the item it
// takes, the maker of an item beyond the window for the take that lets it
// in. With one thread nothing runs beside the taker: each Take makes its
// item then, as it does for the items a pool short of threads left unmade.
// A making that throws is thrown again by the Take of its item. Destroying
// the pipeline before every item has been taken drops the items not yet
// begun, lets those being made end, and waits for the pool.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "base/parallel_tasks.h"

namespace varlo {

template <typename Item>
class OrderedPipeline {
 public:
  using Make = std::function<Item(std::size_t index)>;

  // `ahead` is raised to `threads` when lower, so that every thread of the
  // pool can be at work.
  OrderedPipeline(int threads, std::size_t ahead, std::size_t count, Make make)
      : make_(std::move(make)),
        threads_(std::max(threads, 1)),
        ahead_(std::max(ahead, static_cast<std::size_t>(threads_))) {
    if (threads_ == 1 || count < 2) return;
    slots_.resize(count);
    room_ = std::vector<std::condition_variable>(ahead_);
    try {
      pool_ = std::jthread([this, count] { RunPool(count); });
    } catch (const std::system_error&) {
      slots_.clear();
    }
  }

  ~OrderedPipeline() {
    {
      const std::lock_guard lock(lock_);
      stopping_ = true;
    }
    for (std::condition_variable& room : room_) room.notify_all();
  }

  OrderedPipeline(const OrderedPipeline&) = delete;
  OrderedPipeline& operator=(const OrderedPipeline&) = delete;

  // The next item in index order, waiting for the pool to make it; called
  // at most `count` times.
  Item Take() {
    const std::size_t index = taken_;
    if (slots_.empty()) {
      ++taken_;
      return make_(index);
    }
    std::unique_lock lock(lock_);
    ready_.wait(lock, [&] { return slots_[index].done || poolEnded_; });
    Slot slot = std::move(slots_[index]);
    ++taken_;
    lock.unlock();
    // Item index + ahead_ may begin now.
    room_[index % ahead_].notify_all();
    if (!slot.done) return make_(index);
    if (slot.failure) std::rethrow_exception(slot.failure);
    return std::move(*slot.item);
  }

 private:
  struct Slot {
    std::optional<Item> item;
    std::exception_ptr failure;
    bool done = false;
  };

  void RunPool(std::size_t count) {
    try {
      RunTasks(threads_, count, [this](std::size_t index) { MakeInSlot(index); });
    } catch (const std::system_error&) {
      // A thread could not be added; the items left are made by Take.
    }
    {
      const std::lock_guard lock(lock_);
      poolEnded_ = true;
    }
    ready_.notify_one();
  }

  // The items waiting to begin lie within `threads_` of the window's end,
  // as the pool hands them out in order, so no two wait on the same room.
  void MakeInSlot(std::size_t index) {
    {
      std::unique_lock lock(lock_);
      room_[index % ahead_].wait(lock, [&] { return stopping_ || index < taken_ + ahead_; });
      if (stopping_) return;
    }
    Slot slot;
    try {
      slot.item.emplace(make_(index));
    } catch (...) {
      slot.failure = std::current_exception();
    }
    slot.done = true;
    bool awaited = false;
    {
      const std::lock_guard lock(lock_);
      slots_[index] = std::move(slot);
      awaited = index == taken_;
    }
    if (awaited) ready_.notify_one();
  }

  Make make_;
  const int threads_;
  const std::size_t ahead_;
  // One per item while a pool runs; empty when the taker makes every item.
  std::vector<Slot> slots_;
  std::mutex lock_;
  // The taker waits on `ready_`; the maker of item i, beyond the window,
  // on `room_[i % ahead_]`.
  std::condition_variable ready_;
  std::vector<std::condition_variable> room_;
  std::size_t taken_ = 0;
  bool stopping_ = false;
  bool poolEnded_ = false;
  // Declared last, so that it is joined before the members it uses go.
  std::jthread pool_;
};

}  // namespace varlo
