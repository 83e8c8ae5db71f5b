/*
 * Passes writes straight to a descriptor with no buffer in between, and refuses reading, seeking
 * and truncating.
 */
#include "platform/standard_stream.h"

#include <unistd.h>

#include <cerrno>

namespace zeb {

long StandardStream::Read(void*, long) {
  Fail(EBADF, name_);
  return -1;
}

long StandardStream::Write(const void* buffer, long count) {
  long written = 0;
  while (written < count) {
    const ssize_t n = ::write(fd_, static_cast<const char*>(buffer) + written, static_cast<size_t>(count - written));
    if (n < 0 && errno == EINTR) continue;
    // A zero result counts as a full device; retrying it could loop forever.
    if (n <= 0) {
      Fail(n < 0 ? errno : ENOSPC, name_);
      // Failing after 10 of 30 bytes returns 10.
      return written > 0 ? written : -1;
    }
    written += n;
  }
  return written;
}

FileOffset StandardStream::Seek(FileOffset, SeekOrigin) {
  Fail(ESPIPE, name_);
  return -1;
}

Status StandardStream::Truncate(FileOffset) { return Status::Error(EINVAL, name_); }

}  // namespace zeb
