#pragma once
// A crew of threads for the problems of a run: the caller reads problems and
// writes results in order while the crew solves them, batch by batch. With
// one job there is no thread: the caller does each batch as it hands it over,
// by the same code, so the output cannot depend on the number of jobs.

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zeb {

// The number of jobs that --jobs means when it is not given: one per core
// that the process may run on.
int DefaultJobs();

class WorkCrew {
 public:
  // `jobs` of 1 or more: that many threads beside the caller when above one.
  explicit WorkCrew(int jobs);
  ~WorkCrew();
  WorkCrew(const WorkCrew&) = delete;
  WorkCrew& operator=(const WorkCrew&) = delete;

  int jobs() const { return jobs_; }

  // One piece of work handed over, and whether it is done yet.
  class Ticket {
    friend class WorkCrew;
    bool done_ = true;
  };

  // Has `work` done by a thread of the crew (with one job: here and now).
  // `ticket` must stay alive until Wait on it returns.
  void Hand(Ticket& ticket, std::function<void()> work);
  void Wait(Ticket& ticket);
  bool Done(Ticket& ticket);

 private:
  void Serve();

  const int jobs_;
  std::mutex mutex_;
  std::condition_variable handed_;
  std::condition_variable finished_;
  std::deque<std::pair<Ticket*, std::function<void()>>> queue_;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

// Reads items with `next` (false: no more) in batches of `batch`, has `work`
// done on each by the crew, and hands each to `finish` in the order read,
// as soon as its batch and all before it are done. At most `heldPerJob`
// batches per job (and one) are held at once, so memory stays bounded however
// long the input; more let the others run further ahead of a slow one.
template <class Item>
void InOrder(WorkCrew& crew, std::size_t batch, const std::function<bool(Item&)>& next,
             const std::function<void(Item&)>& work, const std::function<void(Item&)>& finish,
             std::size_t heldPerJob = 2) {
  struct Batch {
    std::vector<Item> items;
    std::size_t used = 0;
    WorkCrew::Ticket ticket;
  };
  const std::size_t mostHeld = heldPerJob * static_cast<std::size_t>(crew.jobs()) + 1;
  std::deque<std::unique_ptr<Batch>> held;
  std::vector<std::unique_ptr<Batch>> spare;
  const auto finishFront = [&] {
    Batch& front = *held.front();
    crew.Wait(front.ticket);
    for (std::size_t i = 0; i < front.used; ++i) finish(front.items[i]);
    spare.push_back(std::move(held.front()));
    held.pop_front();
  };
  for (bool more = true; more;) {
    std::unique_ptr<Batch> b;
    if (spare.empty()) {
      b = std::make_unique<Batch>();
    } else {
      b = std::move(spare.back());
      spare.pop_back();
    }
    b->used = 0;
    while (b->used < batch) {
      if (b->items.size() == b->used) b->items.emplace_back();
      if (!next(b->items[b->used])) {
        more = false;
        break;
      }
      ++b->used;
    }
    if (b->used == 0) break;
    Batch* handed = b.get();
    held.push_back(std::move(b));
    crew.Hand(handed->ticket, [handed, &work] {
      for (std::size_t i = 0; i < handed->used; ++i) work(handed->items[i]);
    });
    while (!held.empty() && (held.size() >= mostHeld || crew.Done(held.front()->ticket))) finishFront();
  }
  while (!held.empty()) finishFront();
}

}  // namespace zeb
