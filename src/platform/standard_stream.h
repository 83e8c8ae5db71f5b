#pragma once
// Standard output or standard error as a File: writes only, each straight to
// the descriptor.

#include "platform/file.h"

namespace zeb {

class StandardStream : public File {
 public:
  // `fd` is 1 or 2; `name` names the stream in a failure ("the standard output").
  StandardStream(int fd, const char* name) : fd_(fd), name_(name) {}
  long Read(void* buffer, long count) override;
  long Write(const void* buffer, long count) override;
  FileOffset Seek(FileOffset offset, SeekOrigin origin) override;
  Status Truncate(FileOffset size) override;
  Status Sync() override { return {}; }
  Status SetPermissions(unsigned) override { return {}; }

 private:
  int fd_;
  const char* name_;
};

}  // namespace zeb
