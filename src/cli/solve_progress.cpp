/*
 * Tells the user on standard error how far a long run has come. The searching thread only stores
 * the current problem, while a second thread sleeps between rounds and prints what it finds. The
 * mutex guards the name, the ending flag and the drawing and wiping of the terminal line; the two
 * counters are atomics, so storing them needs no lock.
 */
#include "cli/solve_progress.h"

#include <unistd.h>

#include <cstdio>

#include "platform/printable_text.h"

namespace zeb {
namespace {

constexpr auto kQuietFor = std::chrono::seconds(2);
constexpr auto kTerminalEvery = std::chrono::milliseconds(500);
constexpr auto kLineEvery = std::chrono::seconds(10);
constexpr int kBarWidth = 20;

}  // namespace

SolveProgress::SolveProgress() : terminal_(::isatty(2) == 1), thread_([this] { Run(); }) {}

SolveProgress::~SolveProgress() {
  {
    std::lock_guard<std::mutex> held(mutex_);
    // Set under the mutex, or Run could test the flag, miss the notification and sleep out its
    // whole interval.
    ending_ = true;
  }
  wake_.notify_all();
  thread_.join();
  Clear();
}

void SolveProgress::Searching(long number, long total, const std::string& what) {
  // Read without the lock because only the calling thread ever writes what_.
  if (what != what_) {
    std::lock_guard<std::mutex> held(mutex_);
    what_ = what;
  }
  total_.store(total, std::memory_order_relaxed);
  number_.store(number, std::memory_order_relaxed);
}

void SolveProgress::Clear() {
  if (!shown_.load(std::memory_order_acquire)) return;
  std::lock_guard<std::mutex> held(mutex_);
  if (!shown_) return;
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  shown_ = false;
}

void SolveProgress::Run() {
  std::unique_lock<std::mutex> held(mutex_);
  if (wake_.wait_until(held, start_ + kQuietFor, [this] { return ending_; })) return;
  while (!ending_) {
    Show();
    wake_.wait_for(held, terminal_ ? kTerminalEvery : kLineEvery, [this] { return ending_; });
  }
}

void SolveProgress::Show() {
  const long number = number_.load(std::memory_order_relaxed);
  const long total = total_.load(std::memory_order_relaxed);
  if (number == 0) return;
  const long seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start_).count();
  std::string line = "solving " + PrintableText(what_) + " (problem " + std::to_string(number);
  if (total > 0) line += " of " + std::to_string(total);
  line += "), " + std::to_string(seconds) + " s";
  if (!terminal_) {
    std::fprintf(stderr, "zebconv: %s\n", line.c_str());
    return;
  }
  std::string bar;
  if (total > 0) {
    // Counts the problems before this one: number 6 of 10 fills 5 * 20 / 10 = 10 places.
    const long filled = (number - 1) * kBarWidth / total;
    bar = "[" + std::string(static_cast<std::size_t>(filled), '#') +
          std::string(static_cast<std::size_t>(kBarWidth - filled), '.') + "] ";
  }
  std::fprintf(stderr, "\r\033[K%s%s", bar.c_str(), line.c_str());
  std::fflush(stderr);
  shown_ = true;
}

}  // namespace zeb
