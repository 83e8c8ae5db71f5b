#pragma once
// A file system held in memory, for tests of the runs that must not touch the
// disk. Paths are taken as written (no "." or ".." folding, no links); a file
// can be made only in a directory that exists: "/" and "." always do, others
// are added with AddDirectory() or CreateDirectories(). Open handles keep
// their file alive after a rename or a removal, as on POSIX. An append's
// journal is a record of its own, not a file, and no signal is guarded: a
// kill of the program takes the whole file system with it. Standard output
// and error are files of their own too. Nothing here fails on its own. One
// thread at a time.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace zeb {

class MemoryFileSystem : public FileSystem {
 public:
  using Bytes = std::vector<std::uint8_t>;

  MemoryFileSystem();

  void AddDirectory(const std::string& path);
  // Puts a file with `bytes` at `path`, replacing any file there.
  void SetContents(const std::string& path, Bytes bytes);
  // The bytes of the file at `path`; nullopt when there is none.
  std::optional<Bytes> Contents(const std::string& path) const;
  // The paths of every file, sorted.
  std::vector<std::string> Files() const;
  // The journal paths of the appends whose journal stays, sorted.
  std::vector<std::string> Journals() const;
  // What was written to standard output and standard error.
  const Bytes& StandardOutputBytes() const { return out_.bytes(); }
  const Bytes& StandardErrorBytes() const { return err_.bytes(); }

  Status Open(const std::string& path, OpenMode mode, std::unique_ptr<File>* file) override;
  Status CreateExclusive(const std::string& path, std::unique_ptr<File>* file) override;
  // Own files are named with a count, not at random; nothing is ever left
  // locked by a killed run here, so there are no leftovers to clear.
  Status CreateOwn(const std::string& prefix, std::unique_ptr<File>* file, std::string* path,
                   Leftovers leftovers = Leftovers::kRemove) override;
  // Only one run ever sees this file system: the lock is the plain handle.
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
  // A file without the owner's write bit is read-only.
  bool Writable(const std::string& path) override;
  Status ListDirectory(const std::string& path, bool followLinks,
                       std::vector<DirectoryEntry>* entries) override;
  Status CreateDirectories(const std::string& path) override;
  File& StandardOutput() override { return out_; }
  File& StandardError() override { return err_; }
  JournalRecovery UndoInterruptedAppend(File& text, const std::string& journalPath) override;
  Status BeginAppend(File& text, FileOffset oldLength, const std::string& journalPath,
                     const std::string& interruptedMessage,
                     std::unique_ptr<AppendGuard>* guard) override;

  // One file's contents and attributes, shared by the handles open on it.
  struct Node {
    Bytes bytes;
    unsigned permissions = 0644;
    std::uint64_t inode = 0;
    unsigned owner = 0;
    unsigned group = 0;
  };

 private:
  // ok when `path` could hold a new file: its directory exists and `path` is
  // no directory itself.
  Status CanHoldFile(const std::string& path) const;
  std::shared_ptr<Node> NewNode();

  std::map<std::string, std::shared_ptr<Node>> files_;
  std::set<std::string> directories_;
  std::map<std::string, FileOffset> journals_;  // journal path: the text's old length
  MemoryFile out_;
  MemoryFile err_;
  std::uint64_t nextInode_ = 1;
  int ownFiles_ = 0;
};

}  // namespace zeb
