#pragma once
// A cheap, optional end to a long search: a deadline, a flag that another
// thread raises, or both. A search asks it now and then (every few thousand
// steps), never on each one, so that it costs nothing that can be measured.

#include <atomic>
#include <chrono>

namespace zeb {

struct SearchStop {
  using Clock = std::chrono::steady_clock;

  Clock::time_point deadline = Clock::time_point::max();
  const std::atomic<bool>* cancel = nullptr;  // raised: stop

  bool Reached() const {
    if (cancel && cancel->load(std::memory_order_relaxed)) return true;
    return deadline != Clock::time_point::max() && Clock::now() >= deadline;
  }
};

}  // namespace zeb
