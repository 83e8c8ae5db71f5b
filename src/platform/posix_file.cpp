#include "platform/posix_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/file_lock.h"

namespace zeb {
namespace {

// Retries a system call that a signal interrupted.
template <typename Call>
auto Retrying(Call call) {
  for (;;) {
    auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

// The length of the line at `data` that ends with CR LF within `n` bytes, or
// 0 when none does. An LF at `data[0]` pairs with `before`, the byte stored
// just ahead of it in this line ('\0' when none).
long LineEnd(const char* data, long n, char before) {
  for (long from = 0; from < n;) {
    const void* lf = std::memchr(data + from, '\n', static_cast<size_t>(n - from));
    if (!lf) return 0;
    const long k = static_cast<const char*>(lf) - data;
    if ((k > 0 ? data[k - 1] : before) == '\r') return k + 1;
    from = k + 1;
  }
  return 0;
}

}  // namespace

PosixFile::PosixFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

PosixFile::~PosixFile() { Close(); }

long PosixFile::Failed(int code) {
  Fail(code, path_);
  return -1;
}

Status PosixFile::Close() {
  if (fd_ < 0) return {};
  const int result = ::close(fd_);
  fd_ = -1;
  Forget();
  if (result != 0) return Status::Error(errno, path_);
  return {};
}

long PosixFile::Available() const {
  const FileOffset end = bufferStart_ + bufferLength_;
  if (position_ < bufferStart_ || position_ >= end) return 0;
  return static_cast<long>(end - position_);
}

const char* PosixFile::Current() const { return buffer_.data() + (position_ - bufferStart_); }

long PosixFile::Fill() {
  if (const long available = Available(); available > 0) return available;
  if (buffer_.empty()) buffer_.resize(kBufferSize);
  const ssize_t got =
      Retrying([&] { return ::pread(fd_, buffer_.data(), kBufferSize, position_); });
  if (got < 0) {
    Forget();
    return Failed(errno);
  }
  bufferStart_ = position_;
  bufferLength_ = static_cast<long>(got);
  return bufferLength_;
}

template <typename Cutter>
long PosixFile::Drain(char* out, long max, Cutter cut) {
  const FileOffset start = position_;
  long stored = 0;
  while (stored < max) {
    const long available = Fill();
    if (available < 0) {
      position_ = start;  // a failed read consumes nothing
      return -1;
    }
    if (available == 0) break;
    const Piece piece = cut(Current(), std::min(available, max - stored), stored);
    std::memcpy(out + stored, Current(), static_cast<size_t>(piece.take));
    position_ += piece.take;
    stored += piece.take;
    if (piece.last) break;
  }
  return stored;
}

long PosixFile::ReadDirect(char* out, long count) {
  long stored = 0;
  while (stored < count) {
    const ssize_t got = Retrying([&] {
      return ::pread(fd_, out + stored, static_cast<size_t>(count - stored), position_ + stored);
    });
    if (got < 0) return Failed(errno);  // a failed read consumes nothing
    if (got == 0) break;
    stored += static_cast<long>(got);
  }
  position_ += stored;
  return stored;
}

long PosixFile::Read(void* buffer, long count) {
  // A read of a buffer's size or more with nothing buffered at the position
  // (the line scanner's blocks, whole collections) goes straight into the
  // caller's memory: copying it through the buffer would cost a second pass.
  if (count >= kBufferSize && Available() == 0) return ReadDirect(static_cast<char*>(buffer), count);
  return Drain(static_cast<char*>(buffer), count,
               [](const char*, long n, long) { return Piece{n, false}; });
}

long PosixFile::ReadLine(char* buffer, long max) {
  return Drain(buffer, max, [buffer](const char* data, long n, long stored) {
    const long end = LineEnd(data, n, stored > 0 ? buffer[stored - 1] : '\0');
    return end > 0 ? Piece{end, true} : Piece{n, false};
  });
}

long PosixFile::Write(const void* buffer, long count) {
  if (count <= 0) return 0;
  long written = 0;
  while (written < count) {
    const ssize_t n = Retrying([&] {
      return ::pwrite(fd_, static_cast<const char*>(buffer) + written,
                      static_cast<size_t>(count - written), position_ + written);
    });
    if (n < 0) {
      Failed(errno);
      if (written == 0) return -1;
      break;
    }
    if (n == 0) {
      Failed(ENOSPC);  // the device took nothing more without naming a cause
      break;
    }
    written += static_cast<long>(n);
  }
  // Bytes read ahead may now be stale.
  if (position_ < bufferStart_ + bufferLength_ && position_ + written > bufferStart_) Forget();
  position_ += written;
  return written;
}

FileOffset PosixFile::Seek(FileOffset offset, SeekOrigin origin) {
  FileOffset base = 0;
  if (origin == SeekOrigin::kCurrent) base = position_;
  if (origin == SeekOrigin::kEnd) {
    struct stat info;
    if (::fstat(fd_, &info) != 0) return Failed(errno);
    base = info.st_size;
  }
  const FileOffset target = base + offset;
  if (target < 0) return Failed(EINVAL);
  position_ = target;
  return position_;
}

Status PosixFile::Truncate(FileOffset size) {
  if (Retrying([&] { return ::ftruncate(fd_, size); }) != 0) return Status::Error(errno, path_);
  Forget();
  return {};
}

Status PosixFile::Sync() {
  if (::fsync(fd_) != 0) return Status::Error(errno, path_);
  return {};
}

Status PosixFile::SetPermissions(unsigned permissions) {
  if (::fchmod(fd_, static_cast<mode_t>(permissions & 07777)) != 0)
    return Status::Error(errno, path_);
  return {};
}

Status PosixFile::Lock() {
  if (!LockExclusive(fd_)) return Status::Error(errno, path_);
  return {};
}

}  // namespace zeb
