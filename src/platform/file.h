#pragma once
// An open file, with the results that the collection and text code relies on:
// counts are exact, a short count is a failure, -1 is an error.
//
// Reading, writing and positioning return counts, not a Status: the readers
// call them once per line or per record, and a count costs nothing on the way
// back. A handle whose call failed keeps the cause in error() until its next
// failure, so the caller that sees the -1 or the short count can name it.

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"

namespace zeb {

using FileOffset = std::int64_t;

enum class OpenMode {
  kRead,    // an existing file, for reading; fails when it is absent
  kWrite,   // an existing file, for writing and reading; contents kept, position 0
  kCreate,  // creates the file or empties an existing one, for writing and reading
};

enum class SeekOrigin { kStart = 0, kCurrent = 1, kEnd = 2 };

class File {
 public:
  virtual ~File() = default;

  // Reads up to `count` bytes at the current position into `buffer`.
  // Returns `count`, fewer near the end of the file, 0 at its end, -1 on an
  // error (error() says why; the position is then unchanged).
  virtual long Read(void* buffer, long count) = 0;

  // Writes `count` bytes at the current position.
  // Returns the number of bytes written: fewer than `count` (a full disk) or -1
  // (an I/O error) means the write failed, and error() says why. The position
  // moves by what was written.
  virtual long Write(const void* buffer, long count) = 0;

  // Moves the position. Returns the new position, or -1 on failure (an I/O
  // error, or a position before the start: EINVAL); the position is then
  // unchanged and error() says why.
  virtual FileOffset Seek(FileOffset offset, SeekOrigin origin) = 0;

  // Reads one text line: the bytes up to and including the first CR LF, at
  // most `max` bytes. Returns the number of bytes stored, 0 at the end of the
  // file, -1 on a read error (error() says why). Only the pair CR LF ends a line.
  virtual long ReadLine(char* buffer, long max);

  // Cuts the file to `size` bytes; the position is unchanged. ok, or the cause.
  virtual Status Truncate(FileOffset size) = 0;

  // Makes the written bytes durable on disk. ok, or the cause.
  virtual Status Sync() = 0;

  // Closes the file now. ok, or the cause when the close reports an error (the
  // written data may then be lost). Every later call fails. A handle that is
  // destroyed unclosed closes itself and drops any such error.
  virtual Status Close() { return {}; }

  // Sets the permission bits (07777) of the open file. ok, or the cause.
  virtual Status SetPermissions(unsigned permissions) = 0;

  // Takes this file's exclusive lock, waiting for it (through signals too).
  // ok, or the cause. Files that no other run can see (in memory) need none.
  virtual Status Lock() { return {}; }

  // The descriptor under the file, for what must run inside a signal handler
  // (cutting an interrupted append back); -1 for a file that has none.
  virtual int descriptor() const { return -1; }

  // The cause of this handle's last failed call; ok while none has failed.
  const Status& error() const { return error_; }

 protected:
  // Records `code` (an errno value) on `path` as the cause of a failed call.
  void Fail(int code, const std::string& path) { error_ = Status::Error(code, path); }
  void Fail(Status cause) { error_ = std::move(cause); }

 private:
  Status error_;
};

// Writes all `count` bytes of `bytes`: false when the write failed or fell
// short (file.error() says why).
inline bool WriteAll(File& file, const void* bytes, long count) { return file.Write(bytes, count) == count; }
inline bool WriteAll(File& file, std::string_view text) {
  return WriteAll(file, text.data(), static_cast<long>(text.size()));
}

// The cause of a copy from one handle to another that failed: the cause held
// by the one that failed (`first` asked first), or EIO on `path` when neither
// holds one (a file that ended early).
inline Status CauseIn(const File& first, const File& second, const std::string& path) {
  if (!first.error().ok()) return first.error();
  if (!second.error().ok()) return second.error();
  return Status::Error(EIO, path);
}

// A file held in memory, for the preview's sample collection and for the runs,
// which read a whole collection before they write. Writes past the end extend
// it; it never fails.
class MemoryFile : public File {
 public:
  explicit MemoryFile(std::vector<std::uint8_t> bytes = {});
  long Read(void* buffer, long count) override;
  long Write(const void* buffer, long count) override;
  FileOffset Seek(FileOffset offset, SeekOrigin origin) override;
  Status Truncate(FileOffset size) override;
  Status Sync() override { return {}; }
  Status SetPermissions(unsigned) override { return {}; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  FileOffset position_ = 0;
};

}  // namespace zeb
