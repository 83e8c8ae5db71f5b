#pragma once
// Advisory locks between runs of this program (flock): a run that holds a
// file's lock has it to itself among the runs that ask for it; programs that
// do not ask are not stopped. A lock lasts as long as the descriptor it was
// taken on stays open.

#include <string>

namespace zeb {

// Takes the exclusive lock on the open file `fd`, waiting for it (also
// through signals). false with errno set when the file cannot be locked.
bool LockExclusive(int fd);

// Takes the exclusive lock on `fd` only if nobody holds it. false when it is
// held (errno EWOULDBLOCK) or cannot be taken.
bool TryLockExclusive(int fd);

// True when the open file `fd` is still the file that `path` names: a file
// that a writer has replaced (renamed another over it) or removed is not.
bool IsFileAtPath(int fd, const std::string& path);

// Opens the file at `path` (links followed) for reading and takes its lock,
// waiting for it. Since a writer replaces a file by renaming a new one over
// it, the lock is taken anew until it is held on the file that `path` names.
// The descriptor, or -1 with errno set when nothing can be opened there.
int OpenLocked(const std::string& path);

}  // namespace zeb
