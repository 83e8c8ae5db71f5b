/*
 * Hides two kinds of output behind one interface, so a caller opens, writes through file() and
 * ends with Commit() without knowing which it holds.
 */
#include "formats/output_file.h"

#include <cerrno>

#include "platform/file_operations.h"

namespace zeb {
namespace {

class StandardOutputFile : public OutputFile {
 public:
  explicit StandardOutputFile(File& out) : out_(out) {}
  File& file() override { return out_; }
  // No file to install, so this is ok even after a failed write; the caller has to check its
  // writes itself.
  Status Commit() override { return {}; }

 private:
  // Borrowed, not owned: it must outlive this object.
  File& out_;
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
  // Drops any earlier output first, so the early return below leaves null.
  output->reset();
  if (path == "-") {
    *output = std::make_unique<StandardOutputFile>(files.StandardOutput());
    return {};
  }
  std::unique_ptr<PendingFile> pending;
  if (Status created = PendingFile::Create(files, path, &pending); !created.ok()) return created;
  *output = std::make_unique<InstalledFile>(std::move(pending));
  return {};
}

Status WriteCause(const File& file) {
  // Handing on an ok error() would make the failed write look like success.
  return file.error().ok() ? Status::Error(EIO, "") : file.error();
}

}  // namespace zeb
