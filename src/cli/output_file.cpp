/*
 * Gives its callers one way to write a result, whether to standard output or to a file. Open
 * chooses by the path; the caller writes through file() and calls Commit last. For a file, Commit
 * passes on to the pending file; for standard output it has nothing to do, since the bytes have
 * already gone out.
 */
#include "cli/output_file.h"

#include <unistd.h>

#include <cerrno>

#include "platform/file_operations.h"

namespace zeb {
namespace {

// Standard output: writes only.
class StandardOutput : public File {
 public:
  long Read(void*, long) override {
    Fail(EBADF, kName);
    return -1;
  }
  long Write(const void* buffer, long count) override {
    long written = 0;
    while (written < count) {
      // One call may take only part of the buffer, so the loop continues after the bytes already
      // taken. An interrupted call is simply repeated.
      const ssize_t n = ::write(1, static_cast<const char*>(buffer) + written, static_cast<size_t>(count - written));
      if (n < 0 && errno == EINTR) continue;
      // A result of 0 sets no errno, so ENOSPC is recorded instead. If 100 of 300 bytes went out
      // before the error, 100 is returned; -1 means none did.
      if (n <= 0) {
        Fail(n < 0 ? errno : ENOSPC, kName);
        return written > 0 ? written : -1;
      }
      written += n;
    }
    return written;
  }
  FileOffset Seek(FileOffset, SeekOrigin) override {
    Fail(ESPIPE, kName);
    return -1;
  }
  Status Truncate(FileOffset) override { return Status::Error(EINVAL, kName); }
  Status Sync() override { return {}; }
  Status SetPermissions(unsigned) override { return {}; }

 private:
  static constexpr const char* kName = "the standard output";
};

class StandardOutputFile : public OutputFile {
 public:
  File& file() override { return out_; }
  Status Commit() override { return {}; }

 private:
  StandardOutput out_;
};

class InstalledFile : public OutputFile {
 public:
  explicit InstalledFile(std::unique_ptr<PendingFile> pending) : pending_(std::move(pending)) {}
  File& file() override { return pending_->file(); }
  Status Commit() override { return pending_->Commit(); }

 private:
  std::unique_ptr<PendingFile> pending_;
};

}  // namespace

Status OutputFile::Open(FileSystem& files, const std::string& path,
                        std::unique_ptr<OutputFile>* output) {
  output->reset();
  if (path == "-") {
    *output = std::make_unique<StandardOutputFile>();
    return {};
  }
  std::unique_ptr<PendingFile> pending;
  if (Status created = PendingFile::Create(files, path, &pending); !created.ok()) return created;
  *output = std::make_unique<InstalledFile>(std::move(pending));
  return {};
}

Status WriteCause(const File& file) {
  return file.error().ok() ? Status::Error(EIO, "") : file.error();
}

}  // namespace zeb
