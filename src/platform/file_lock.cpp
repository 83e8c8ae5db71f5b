#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zeb {

bool LockExclusive(int fd) {
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

bool TryLockExclusive(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

bool IsFileAtPath(int fd, const std::string& path) {
  struct stat open;
  struct stat named;
  return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_nlink > 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

int OpenLocked(const std::string& path) {
  for (;;) {
    // Non-blocking, so that a FIFO at the path does not hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    if (!LockExclusive(fd)) {
      const int error = errno;
      ::close(fd);
      errno = error;
      return -1;
    }
    if (IsFileAtPath(fd, path)) return fd;
    ::close(fd);  // replaced while we waited: lock the file that is there now
  }
}

}  // namespace zeb
