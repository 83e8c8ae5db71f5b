#pragma once
// An open file, with the results that the collection and text code relies on:
// counts are exact, a short count is a failure, -1 is an error.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
  // Returns `count`, fewer near the end of the file, 0 at its end, -1 on an error.
  virtual long Read(void* buffer, long count) = 0;

  // Writes `count` bytes at the current position.
  // Returns the number of bytes written: fewer than `count` (a full disk) or -1
  // (an I/O error) means the write failed.
  virtual long Write(const void* buffer, long count) = 0;

  // Moves the position. Returns the new position, or -1 on failure (an I/O
  // error, or a position before the start); the position is then unchanged.
  virtual FileOffset Seek(FileOffset offset, SeekOrigin origin) = 0;

  // Reads one text line: the bytes up to and including the first CR LF, at
  // most `max` bytes. Returns the number of bytes stored, 0 at the end of the
  // file, -1 on a read error. Only the pair CR LF ends a line.
  virtual long ReadLine(char* buffer, long max);

  // Cuts the file to `size` bytes; the position is unchanged. false on failure.
  virtual bool Truncate(FileOffset size) = 0;

  // Makes the written bytes durable on disk. false on failure.
  virtual bool Sync() = 0;
};

// A file held in memory, for the preview's sample collection and for tests.
// Writes past the end extend it; it never fails.
class MemoryFile : public File {
 public:
  explicit MemoryFile(std::vector<std::uint8_t> bytes = {});
  long Read(void* buffer, long count) override;
  long Write(const void* buffer, long count) override;
  FileOffset Seek(FileOffset offset, SeekOrigin origin) override;
  bool Truncate(FileOffset size) override;
  bool Sync() override { return true; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  FileOffset position_ = 0;
};

}  // namespace zeb
