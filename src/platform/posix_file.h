#pragma once
// Inside the platform layer: the File that PosixFileSystem hands out, over a
// POSIX descriptor. Reads go through a buffer of its own so that byte-wise and
// line-wise reading costs no system call per byte.

#include <memory>
#include <string>
#include <vector>

#include "platform/file.h"

namespace zeb {

class PosixFile : public File {
 public:
  // Takes ownership of `fd`, the open file at `path` (named in its failures).
  PosixFile(int fd, std::string path);
  ~PosixFile() override;
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  long Read(void* buffer, long count) override;
  long Write(const void* buffer, long count) override;
  FileOffset Seek(FileOffset offset, SeekOrigin origin) override;
  long ReadLine(char* buffer, long max) override;
  Status Truncate(FileOffset size) override;
  Status Sync() override;
  Status Close() override;
  Status SetPermissions(unsigned permissions) override;
  Status Lock() override;
  int descriptor() const override { return fd_; }

 private:
  static constexpr long kBufferSize = 64 * 1024;

  // Makes the buffer hold the bytes at position_ (when there are any).
  // Returns the number of bytes available there, 0 at the end, -1 on an error.
  long Fill();

  // How much of the `n` buffered bytes at `data` to take, with `stored` bytes
  // already taken, and whether that ends the call.
  struct Piece {
    long take;
    bool last;
  };
  // Copies buffered bytes to `out`, up to `max`, as `cut(data, n, stored)`
  // decides. Returns the count copied, or -1 on a read error (the position is
  // then unchanged). A template, so that the line scan is inlined.
  template <typename Cutter>
  long Drain(char* out, long max, Cutter cut);
  // Reads `count` bytes at the position straight into `out`, past the buffer.
  long ReadDirect(char* out, long count);
  long Available() const;
  const char* Current() const;
  void Forget() { bufferLength_ = 0; }

  // Records errno as the cause of the failed call and returns -1.
  long Failed(int code);

  int fd_;
  std::string path_;
  FileOffset position_ = 0;
  std::vector<char> buffer_;
  FileOffset bufferStart_ = 0;  // the file offset of buffer_[0]
  long bufferLength_ = 0;       // valid bytes in buffer_
};

}  // namespace zeb
