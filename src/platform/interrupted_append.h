#pragma once
// An append that a signal must not leave half done. While a guard lives,
// SIGINT, SIGTERM and SIGHUP cut the text back to its old length, remove the
// append's journal, write a one-line message to stderr and end the program
// with exit code 1. Everything the handler does is safe inside a signal
// handler; the paths and the message are prepared beforehand.

#include <cstdint>
#include <string>

namespace zeb {

class InterruptedAppendGuard {
 public:
  // `textFd` is the text open for writing, `oldLength` its length before the
  // append, `journalPath` the journal (append_journal.h), `message` the line
  // to print, line end included.
  InterruptedAppendGuard(int textFd, std::int64_t oldLength, const std::string& journalPath,
                         const std::string& message);
  // Gives the signals back to what handled them before. A signal that comes
  // in the meantime waits until then.
  ~InterruptedAppendGuard();
  InterruptedAppendGuard(const InterruptedAppendGuard&) = delete;
  InterruptedAppendGuard& operator=(const InterruptedAppendGuard&) = delete;
};

// The exit code of a program whose append was interrupted.
inline constexpr int kInterruptedExitCode = 1;

}  // namespace zeb
