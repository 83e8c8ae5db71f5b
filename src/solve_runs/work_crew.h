#pragma once
// A crew of threads for the problems of a run: the caller reads problems and
// writes results in order, and solves some too, while the crew solves them,
// a few at a time. With one job there is no thread: the caller reads, solves
// and writes each batch in turn, by the same code, so the output cannot
// depend on the number of jobs.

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
  // `jobs` of 1 or more: that many threads at work, the caller's among them
  // (so jobs - 1 threads of the crew's own), or as many as the system lets
  // the process start; jobs() says how many.
  explicit WorkCrew(int jobs);
  ~WorkCrew();
  WorkCrew(const WorkCrew&) = delete;
  WorkCrew& operator=(const WorkCrew&) = delete;

  int jobs() const { return jobs_; }

  // The pieces of work handed over under one name, and how many of them are
  // not done yet.
  class Ticket {
    friend class WorkCrew;
    int pending_ = 0;
  };

  // Has `work` done by a thread of the crew (with one job: here and now).
  // Several pieces may be handed under one ticket: it is done when all are.
  // `ticket` must stay alive until Wait on it returns.
  void Hand(Ticket& ticket, std::function<void()> work);
  void Wait(Ticket& ticket);

 private:
  void Serve();

  int jobs_ = 1;
  std::mutex mutex_;
  std::condition_variable handed_;
  std::condition_variable finished_;
  std::deque<std::pair<Ticket*, std::function<void()>>> queue_;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

// One run of InOrder on several threads: what they share. The caller reads
// and writes, and takes items too when there is nothing to read or write; the
// crew's threads only take items.
template <class Item>
class OrderedRun {
 public:
  OrderedRun(std::size_t batch, std::size_t mostHeld, const std::function<bool(Item&)>& next,
             const std::function<void(Item&)>& work, const std::function<void(Item&)>& finish)
      : batch_(batch), share_(std::max<std::size_t>(1, batch / 128)), mostHeld_(mostHeld), next_(next),
        work_(work), finish_(finish) {}

  // The caller's part, until every item is written: the results first (the
  // oldest batch done), then reading while there is room (reading is quick,
  // and the batches read ahead keep the crew at work while the machine lets
  // the caller wait), else the next few items of the oldest batch.
  void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      if (!held_.empty() && held_.front()->finished == held_.front()->used) {
        WriteFront(lock);
      } else if (more_ && held_.size() < mostHeld_) {
        Read(lock);
      } else if (Batch* b = Untaken()) {
        WorkOn(*b, lock);
      } else if (!more_ && held_.empty()) {
        break;
      } else {
        serverWaits_ = true;
        frontDone_.wait(lock);
        serverWaits_ = false;
      }
    }
    ended_ = true;
    handed_.notify_all();
  }

  // After `next` or `finish` threw on the caller's thread: nothing more is
  // read or written, and the crew's threads end once the items they can
  // still take are done, so that the run is not destroyed under them.
  void Abandon() {
    std::lock_guard lock(mutex_);
    more_ = false;
    ended_ = true;
    handed_.notify_all();
  }

  // A thread of the crew's part: the next few items of the oldest batch.
  void Help() {
    std::unique_lock lock(mutex_);
    for (;;) {
      if (Batch* b = Untaken()) {
        WorkOn(*b, lock);
      } else if (ended_) {
        return;
      } else {
        handed_.wait(lock);
      }
    }
  }

 private:
  struct Batch {
    std::vector<Item> items;
    std::size_t used = 0;      // items read into it
    std::size_t taken = 0;     // of those, handed to a thread
    std::size_t finished = 0;  // of those, worked on
  };

  Batch* Untaken() {
    for (const std::unique_ptr<Batch>& b : held_)
      if (b->taken < b->used) return b.get();
    return nullptr;
  }

  void Read(std::unique_lock<std::mutex>& lock) {
    std::unique_ptr<Batch> b;
    if (spare_.empty()) {
      b = std::make_unique<Batch>();
    } else {
      b = std::move(spare_.back());
      spare_.pop_back();
    }
    lock.unlock();
    b->used = b->taken = b->finished = 0;
    bool more = true;
    while (b->used < batch_) {
      if (b->items.size() == b->used) b->items.emplace_back();
      if (!next_(b->items[b->used])) {
        more = false;
        break;
      }
      ++b->used;
    }
    lock.lock();
    more_ = more;
    if (b->used == 0) {
      spare_.push_back(std::move(b));
      return;
    }
    held_.push_back(std::move(b));
    handed_.notify_all();
  }

  // A few items at a time: a thread that the machine lets wait holds up
  // only those, not a whole batch.
  void WorkOn(Batch& b, std::unique_lock<std::mutex>& lock) {
    const std::size_t first = b.taken, end = std::min(b.used, first + share_);
    b.taken = end;
    lock.unlock();
    for (std::size_t i = first; i < end; ++i) work_(b.items[i]);
    lock.lock();
    b.finished += end - first;
    if (serverWaits_ && b.finished == b.used && &b == held_.front().get()) frontDone_.notify_one();
  }

  void WriteFront(std::unique_lock<std::mutex>& lock) {
    std::unique_ptr<Batch> b = std::move(held_.front());
    held_.pop_front();
    lock.unlock();
    for (std::size_t i = 0; i < b->used; ++i) finish_(b->items[i]);
    lock.lock();
    spare_.push_back(std::move(b));
  }

  const std::size_t batch_, share_, mostHeld_;
  const std::function<bool(Item&)>& next_;
  const std::function<void(Item&)>& work_;
  const std::function<void(Item&)>& finish_;
  std::mutex mutex_;
  std::condition_variable handed_;    // the crew waits for items to take
  std::condition_variable frontDone_;  // the caller waits for the oldest batch
  std::deque<std::unique_ptr<Batch>> held_;  // in the order read
  std::vector<std::unique_ptr<Batch>> spare_;
  bool more_ = true;          // `next` has not said that there is no more
  bool ended_ = false;        // every item is written
  bool serverWaits_ = false;  // the caller waits for the oldest batch
};

// Reads items with `next` (false: no more) in batches of `batch`, has `work`
// done on each, and hands each to `finish` in the order read, as soon as its
// batch and all before it are done. At most `heldPerJob` batches per job (and
// one) are held at once, so memory stays bounded however long the input; more
// let the others run further ahead of a slow one. `next` and `finish` run on
// the caller's thread, `work` on any thread of the crew and the caller's.
// What `next` or `finish` throws reaches the caller, with every thread of the
// crew done with the run; `work` must not throw.
template <class Item>
void InOrder(WorkCrew& crew, std::size_t batch, const std::function<bool(Item&)>& next,
             const std::function<void(Item&)>& work, const std::function<void(Item&)>& finish,
             std::size_t heldPerJob = 2) {
  const auto jobs = static_cast<std::size_t>(crew.jobs());
  if (jobs == 1) {
    // Items made as they are read, not a whole batch at once: a batch of
    // large items made up front was a sixth of the start of a short run
    // (0.25 ms of 1.5 here).
    std::vector<Item> items;
    for (bool more = true; more;) {
      std::size_t used = 0;
      for (; used < batch; ++used) {
        if (items.size() == used) items.emplace_back();
        if (!(more = next(items[used]))) break;
      }
      for (std::size_t i = 0; i < used; ++i) work(items[i]);
      for (std::size_t i = 0; i < used; ++i) finish(items[i]);
    }
    return;
  }
  OrderedRun<Item> run(batch, heldPerJob * jobs + 1, next, work, finish);
  WorkCrew::Ticket ticket;
  for (std::size_t t = 1; t < jobs; ++t) crew.Hand(ticket, [&run] { run.Help(); });
  try {
    run.Serve();
  } catch (...) {
    run.Abandon();
    crew.Wait(ticket);
    throw;
  }
  crew.Wait(ticket);
}

}  // namespace zeb
