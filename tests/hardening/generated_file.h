#pragma once
// A read-only file whose bytes are made as they are read: `size` bytes of
// `pattern` repeated, so that a test can feed a reader a gigabyte without
// holding it anywhere.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace zeb::test {

class GeneratedFile : public File {
 public:
  GeneratedFile(std::string pattern, FileOffset size) : pattern_(std::move(pattern)), size_(size) {}

  long Read(void* buffer, long count) override {
    const long n = static_cast<long>(std::clamp<FileOffset>(size_ - position_, 0, std::max(count, 0L)));
    auto* out = static_cast<char*>(buffer);
    for (long done = 0; done < n;) {
      const auto at = static_cast<std::size_t>((position_ + done) % static_cast<FileOffset>(pattern_.size()));
      const long piece = std::min<long>(n - done, static_cast<long>(pattern_.size() - at));
      std::memcpy(out + done, pattern_.data() + at, static_cast<std::size_t>(piece));
      done += piece;
    }
    position_ += n;
    return n;
  }

  // As File::ReadLine, a block at a time rather than a byte at a time.
  long ReadLine(char* buffer, long max) override {
    const long n = Read(buffer, max);
    const std::string_view piece(buffer, static_cast<std::size_t>(std::max(n, 0L)));
    const std::size_t crLf = piece.find("\r\n");
    if (crLf == std::string_view::npos) return n;
    const long length = static_cast<long>(crLf) + 2;
    position_ -= n - length;
    return length;
  }

  long Write(const void*, long) override {
    Fail(EBADF, "");
    return -1;
  }
  FileOffset Seek(FileOffset offset, SeekOrigin origin) override {
    const FileOffset base = origin == SeekOrigin::kStart ? 0 : origin == SeekOrigin::kCurrent ? position_ : size_;
    if (base + offset < 0) {
      Fail(EINVAL, "");
      return -1;
    }
    return position_ = base + offset;
  }
  Status Truncate(FileOffset) override { return Status::Error(EBADF, ""); }
  Status Sync() override { return {}; }
  Status SetPermissions(unsigned) override { return Status::Error(EBADF, ""); }

  FileOffset position() const { return position_; }

 private:
  std::string pattern_;
  FileOffset size_;
  FileOffset position_ = 0;
};

}  // namespace zeb::test
