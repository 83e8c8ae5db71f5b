#include "solve_runs/work_crew.h"

#include <sched.h>

namespace zeb {

// The cores this process may run on (taskset, a container's share), not all
// of the machine's: more threads than that only take turns.
int DefaultJobs() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

WorkCrew::WorkCrew(int jobs) : jobs_(std::max(1, jobs)) {
  if (jobs_ > 1)
    for (int i = 0; i < jobs_; ++i) threads_.emplace_back([this] { Serve(); });
}

WorkCrew::~WorkCrew() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  handed_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void WorkCrew::Hand(Ticket& ticket, std::size_t count, std::function<void(std::size_t)> work) {
  if (threads_.empty() || count == 0) {
    for (std::size_t i = 0; i < count; ++i) work(i);
    ticket.done_ = true;
    return;
  }
  auto handed = std::make_shared<Work>();
  handed->ticket = &ticket;
  handed->count = count;
  handed->work = std::move(work);
  handed->left = count;
  {
    std::lock_guard lock(mutex_);
    ticket.done_ = false;
    queue_.push_back(std::move(handed));
  }
  handed_.notify_all();
}

void WorkCrew::Wait(Ticket& ticket) {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return ticket.done_; });
}

bool WorkCrew::Done(Ticket& ticket) {
  std::lock_guard lock(mutex_);
  return ticket.done_;
}

void WorkCrew::Serve() {
  for (;;) {
    std::shared_ptr<Work> oldest;
    {
      std::unique_lock lock(mutex_);
      handed_.wait(lock, [&] { return closing_ || !queue_.empty(); });
      if (queue_.empty()) return;
      oldest = queue_.front();
    }
    DoShare(*oldest);
    // Every item is taken: the work leaves the queue (if another thread has
    // not taken it out already) and the next one is the oldest.
    std::lock_guard lock(mutex_);
    if (!queue_.empty() && queue_.front() == oldest) queue_.pop_front();
  }
}

void WorkCrew::DoShare(Work& work) {
  for (;;) {
    const std::size_t from = work.next.fetch_add(kItemsAtATime);
    if (from >= work.count) return;
    const std::size_t to = std::min(work.count, from + kItemsAtATime);
    for (std::size_t i = from; i < to; ++i) work.work(i);
    if (work.left.fetch_sub(to - from) == to - from) {  // the last items of the work
      {
        std::lock_guard lock(mutex_);
        work.ticket->done_ = true;
      }
      finished_.notify_all();
    }
  }
}

}  // namespace zeb
