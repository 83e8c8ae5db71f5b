#pragma once
// Ctrl-C (SIGINT), SIGTERM and SIGHUP as a request to stop, for work that
// stops between its steps and leaves every file as it was: while a guard
// lives, these signals raise a flag instead of ending the program.

#include <atomic>

namespace zeb {

class StopSignalGuard {
 public:
  StopSignalGuard();
  // Gives the signals back to what handled them before.
  ~StopSignalGuard();
  StopSignalGuard(const StopSignalGuard&) = delete;
  StopSignalGuard& operator=(const StopSignalGuard&) = delete;

  // Raised once one of the signals came.
  const std::atomic<bool>& flag() const;
  bool raised() const { return flag().load(); }
};

}  // namespace zeb
