#pragma once
// The file system of the machine, through POSIX calls.

#include "platform/file_system.h"
#include "platform/standard_stream.h"

namespace zeb {

// Makes the entries of `path`'s directory (a rename, a removal) durable.
// false with errno set when the directory cannot be synced; a file system
// that cannot sync a directory at all counts as done.
bool SyncDirectoryOf(const std::string& path);

class PosixFileSystem : public FileSystem {
 public:
  Status Open(const std::string& path, OpenMode mode, std::unique_ptr<File>* file) override;
  Status CreateExclusive(const std::string& path, std::unique_ptr<File>* file) override;
  Status CreateOwn(const std::string& prefix, std::unique_ptr<File>* file, std::string* path,
                   Leftovers leftovers = Leftovers::kRemove) override;
  Status OpenLocked(const std::string& path, std::unique_ptr<File>* file) override;
  Status Remove(const std::string& path) override;
  void Discard(const std::string& path) override;
  Status Rename(const std::string& from, const std::string& to, bool durable = true) override;
  Status Stat(const std::string& path, FileInfo* info) override;
  Status LinkStat(const std::string& path, FileInfo* info) override;
  Status ResolvePath(const std::string& path, std::string* resolved) override;
  Status SetPermissions(const std::string& path, unsigned permissions) override;
  Status SetOwner(const std::string& path, unsigned owner, unsigned group) override;
  bool Readable(const std::string& path) override;
  bool Writable(const std::string& path) override;
  Status ListDirectory(const std::string& path, bool followLinks,
                       std::vector<DirectoryEntry>* entries) override;
  Status CreateDirectories(const std::string& path) override;
  File& StandardOutput() override { return out_; }
  File& StandardError() override { return err_; }
  // A text without a descriptor is in memory: it keeps no journal.
  JournalRecovery UndoInterruptedAppend(File& text, const std::string& journalPath) override;
  Status BeginAppend(File& text, FileOffset oldLength, const std::string& journalPath,
                     const std::string& interruptedMessage,
                     std::unique_ptr<AppendGuard>* guard) override;

 private:
  StandardStream out_{1, "the standard output"};
  StandardStream err_{2, "the standard error"};
};

}  // namespace zeb
