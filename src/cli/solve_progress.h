#pragma once
// What a long solve or check is doing, on standard error: nothing for the
// first two seconds of a run, then, on a terminal, one line kept up to date
// (a bar when the number of problems is known), elsewhere a line every ten
// seconds.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace zeb {

class SolveProgress {
 public:
  SolveProgress();
  // Clears the line it keeps and stops its thread.
  ~SolveProgress();
  SolveProgress(const SolveProgress&) = delete;
  SolveProgress& operator=(const SolveProgress&) = delete;

  // Problem `number` (from 1) of `total` (0: not known) is being searched;
  // `what` names it ("set.nuk 003"). Called for every problem, by one
  // thread at a time: no lock unless `what` changes.
  void Searching(long number, long total, const std::string& what);
  // Before a line of the command's own: the progress line goes first. No
  // lock while no line is shown.
  void Clear();

 private:
  void Run();
  void Show();  // with mutex_ held

  using Clock = std::chrono::steady_clock;
  const Clock::time_point start_ = Clock::now();
  const bool terminal_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool ending_ = false;
  std::atomic<bool> shown_{false};  // a terminal line is on the screen
  std::atomic<long> number_{0};
  std::atomic<long> total_{0};
  std::string what_;  // written by the thread that calls Searching, with mutex_ held
  std::thread thread_;
};

}  // namespace zeb
