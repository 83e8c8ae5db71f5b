/*
 * Swaps the handlers of three signals for one that only sets a flag, and restores them on
 * destruction. Flag and saved handlers are shared by the whole process, so guards must not
 * overlap.
 */
#include "platform/stop_signals.h"

#include <signal.h>

#include <iterator>

namespace zeb {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// A lock-free atomic is safe to set inside a signal handler.
std::atomic<bool> stopAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free);

struct sigaction previous[std::size(kSignals)];

extern "C" void AskToStop(int) { stopAsked.store(true); }

}  // namespace

StopSignalGuard::StopSignalGuard() {
  // Cleared before the handlers go in, so a signal during the loop still counts.
  stopAsked.store(false);
  struct sigaction action {};
  action.sa_handler = AskToStop;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &action, &previous[i]);
}

StopSignalGuard::~StopSignalGuard() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &previous[i], nullptr);
}

const std::atomic<bool>& StopSignalGuard::flag() const { return stopAsked; }

}  // namespace zeb
