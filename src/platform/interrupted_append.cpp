/*
 * Keeps the state of one running append in file-level variables, because a signal handler is given
 * nothing but the signal number. The constructor fills `pending` and then installs the handler;
 * the destructor puts the earlier handlers back and clears the descriptor. Both block the three
 * signals meanwhile, so the handler never meets half-set state. Since guards share this one state,
 * their lifetimes must not overlap.
 */
#include "platform/interrupted_append.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace zeb {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What the handler needs, set while the signals are blocked.
struct Pending {
  int fd = -1;
  off_t length = 0;
  char journal[PATH_MAX] = {};
  char message[1024] = {};
  size_t messageLength = 0;
};
Pending pending;
struct sigaction previous[std::size(kSignals)];

// The cut is synced before the journal goes, so a crash in between still leaves the journal on
// disk. `_exit` skips destructors and atexit functions, which must not run inside a signal
// handler.
void CutBackAndExit(int) {
  if (pending.fd >= 0) {
    (void)!::ftruncate(pending.fd, pending.length);
    ::fsync(pending.fd);
    ::unlink(pending.journal);
  }
  (void)!::write(STDERR_FILENO, pending.message, pending.messageLength);
  ::_exit(kInterruptedExitCode);
}

sigset_t GuardedSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kSignals) sigaddset(&set, signal);
  return set;
}

}  // namespace

InterruptedAppendGuard::InterruptedAppendGuard(int textFd, std::int64_t oldLength,
                                               const std::string& journalPath,
                                               const std::string& message) {
  const sigset_t guarded = GuardedSignals();
  sigset_t old;
  ::sigprocmask(SIG_BLOCK, &guarded, &old);
  pending.fd = textFd;
  pending.length = static_cast<off_t>(oldLength);
  // `copy` adds no terminator, so the zeroed last byte is what ends the path for `unlink`.
  std::memset(pending.journal, 0, sizeof pending.journal);
  journalPath.copy(pending.journal, sizeof pending.journal - 1);
  pending.messageLength = message.copy(pending.message, sizeof pending.message);
  struct sigaction action {};
  action.sa_handler = CutBackAndExit;
  action.sa_mask = guarded;  // one handler at a time
  for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &action, &previous[i]);
  ::sigprocmask(SIG_SETMASK, &old, nullptr);
}

InterruptedAppendGuard::~InterruptedAppendGuard() {
  const sigset_t guarded = GuardedSignals();
  sigset_t old;
  ::sigprocmask(SIG_BLOCK, &guarded, &old);
  for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &previous[i], nullptr);
  pending.fd = -1;
  ::sigprocmask(SIG_SETMASK, &old, nullptr);
}

}  // namespace zeb
