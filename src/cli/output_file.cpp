#include "cli/output_file.h"

#include <unistd.h>

#include <cerrno>

#include "platform/file_error.h"
#include "platform/file_system.h"

namespace zeb {
namespace {

// Standard output: writes only.
class StandardOutput : public File {
 public:
  long Read(void*, long) override { return -1; }
  long Write(const void* buffer, long count) override {
    long written = 0;
    while (written < count) {
      const ssize_t n = ::write(1, static_cast<const char*>(buffer) + written, static_cast<size_t>(count - written));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        SetFileError(n < 0 ? errno : ENOSPC);
        return written > 0 ? written : -1;
      }
      written += n;
    }
    return written;
  }
  FileOffset Seek(FileOffset, SeekOrigin) override { return -1; }
  bool Truncate(FileOffset) override { return false; }
  bool Sync() override { return true; }
};

class StandardOutputFile : public OutputFile {
 public:
  File& file() override { return out_; }
  bool Commit() override { return true; }

 private:
  StandardOutput out_;
};

class InstalledFile : public OutputFile {
 public:
  explicit InstalledFile(std::unique_ptr<PendingFile> pending) : pending_(std::move(pending)) {}
  File& file() override { return pending_->file(); }
  bool Commit() override { return pending_->Commit(); }

 private:
  std::unique_ptr<PendingFile> pending_;
};

}  // namespace

std::unique_ptr<OutputFile> OutputFile::Open(const std::string& path) {
  if (path == "-") return std::make_unique<StandardOutputFile>();
  std::unique_ptr<PendingFile> pending = PendingFile::Create(path);
  if (!pending) return nullptr;
  return std::make_unique<InstalledFile>(std::move(pending));
}

}  // namespace zeb
