#include "solve_runs/work_crew.h"

#include <sched.h>

#include "platform/thread_start.h"

namespace zeb {

// The cores this process may run on (taskset, a container's share), not all
// of the machine's: more threads than that only take turns.
int DefaultJobs() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Fewer threads than asked when the system or the data limit allows no more
// (StartThreads): the run goes on with those, and its output is the same.
WorkCrew::WorkCrew(int jobs)
    : threads_(StartThreads(static_cast<std::size_t>(std::max(jobs - 1, 0)), [this] { Serve(); })) {
  jobs_ = static_cast<int>(threads_.size()) + 1;
}

WorkCrew::~WorkCrew() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  handed_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void WorkCrew::Hand(Ticket& ticket, std::function<void()> work) {
  if (threads_.empty()) {
    work();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    ++ticket.pending_;
    queue_.emplace_back(&ticket, std::move(work));
  }
  handed_.notify_one();
}

void WorkCrew::Wait(Ticket& ticket) {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return ticket.pending_ == 0; });
}

void WorkCrew::Serve() {
  for (;;) {
    std::pair<Ticket*, std::function<void()>> job;
    {
      std::unique_lock lock(mutex_);
      handed_.wait(lock, [&] { return closing_ || !queue_.empty(); });
      if (queue_.empty()) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job.second();
    {
      std::lock_guard lock(mutex_);
      --job.first->pending_;
    }
    finished_.notify_all();
  }
}

}  // namespace zeb
