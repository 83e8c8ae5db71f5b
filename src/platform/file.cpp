/*
 * Reads CR LF lines on top of any File's Read, and keeps a whole file in a byte vector. In
 * MemoryFile the position is independent of the size: Seek and Truncate can leave it past the end,
 * where Read returns 0 and Write first extends the vector.
 */
#include "platform/file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zeb {

long File::ReadLine(char* buffer, long max) {
  long stored = 0;
  while (stored < max) {
    // One byte per Read, so the position ends exactly after the line.
    const long got = Read(buffer + stored, 1);
    if (got < 0) return -1;
    if (got == 0) break;
    ++stored;
    // A CR left over from an earlier piece does not pair with this LF: only a
    // pair inside one line ends it.
    if (stored >= 2 && buffer[stored - 1] == '\n' && buffer[stored - 2] == '\r') break;
  }
  // Also reached with a full buffer or an unterminated last line, so the result need not end in CR
  // LF.
  return stored;
}

MemoryFile::MemoryFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

long MemoryFile::Read(void* buffer, long count) {
  const auto size = static_cast<FileOffset>(bytes_.size());
  if (count <= 0 || position_ >= size) return 0;
  // With 10 bytes and position 8, a request for 5 copies 2.
  const long n = static_cast<long>(std::min<FileOffset>(count, size - position_));
  std::memcpy(buffer, bytes_.data() + position_, static_cast<size_t>(n));
  position_ += n;
  return n;
}

long MemoryFile::Write(const void* buffer, long count) {
  if (count <= 0) return 0;
  const auto end = static_cast<size_t>(position_ + count);
  if (end > bytes_.size()) bytes_.resize(end);  // a gap before the position reads as zeros
  std::memcpy(bytes_.data() + position_, buffer, static_cast<size_t>(count));
  position_ += count;
  return count;
}

FileOffset MemoryFile::Seek(FileOffset offset, SeekOrigin origin) {
  FileOffset base = 0;
  if (origin == SeekOrigin::kCurrent) base = position_;
  if (origin == SeekOrigin::kEnd) base = static_cast<FileOffset>(bytes_.size());
  const FileOffset target = base + offset;
  if (target < 0) {
    Fail(EINVAL, "");
    return -1;
  }
  position_ = target;
  return position_;
}

Status MemoryFile::Truncate(FileOffset size) {
  if (size < 0) return Status::Error(EINVAL, "");
  bytes_.resize(static_cast<size_t>(size));
  return {};
}

}  // namespace zeb
