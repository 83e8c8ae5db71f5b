#pragma once
// A file system that passes every call on to another one and makes the n-th
// operation of one kind fail, so that tests can check what each failure does.
// Every operation that changes something counts: Open and CreateExclusive
// (kOpen), Remove, Rename, and on the handles it opens Read and ReadLine
// (kRead), Write, Seek, Truncate and Sync; CreateOwn counts as kOpen; an
// append's journal, looked for and written (kJournal), and CreateDirectories
// (kMakeDirectory). The locks, the queries (Readable, the *Stat calls,
// ResolvePath, ListDirectory), SetPermissions, SetOwner, Close, the standard
// streams, the removal of a finished append's journal and the silent Discard
// do not.
// Calls may come from several threads (an import installs its collections on
// threads of their own); the counting is locked.

#include <array>
#include <memory>
#include <mutex>
#include <string>

#include "platform/file_system.h"

namespace zeb::test {

enum class FileOp { kOpen, kRead, kWrite, kSeek, kRename, kRemove, kTruncate, kSync, kJournal, kMakeDirectory };
inline constexpr int kFileOpKinds = static_cast<int>(FileOp::kMakeDirectory) + 1;

enum class FaultKind {
  kError,        // the call fails outright (-1, EIO)
  kDiskFull,     // a write stores half of its bytes, then reports that short count (ENOSPC)
  kCrossDevice,  // a rename fails as between two file systems (EXDEV); other calls fail outright
};

// The errno value of a fault of kind kError.
inline constexpr int kInjectedFaultError = 5;  // EIO

class FaultingFileSystem : public FileSystem {
 public:
  explicit FaultingFileSystem(FileSystem& inner) : inner_(inner) {}

  // Makes the `nth` (1-based) operation of kind `op` from now on fail.
  void Arm(FileOp op, int nth, FaultKind kind = FaultKind::kError);
  // Makes the `nth` (1-based) operation of kind `op` from now on deliver
  // `signal` to this process, as a kill or a Ctrl-C at that moment would: a
  // write first stores half of its bytes, any other operation is not made.
  void ArmSignal(FileOp op, int nth, int signal);
  // Clears any armed fault and sets every counter to 0.
  void Reset();
  // How many operations of kind `op` ran since the last Reset().
  int OperationCount(FileOp op) const;
  // From now on, before this run waits for a lock that another run holds
  // (OpenLocked, File::Lock), it writes a byte to `fd`: a pipe that a test
  // in another process reads to wait until this run waits, or has ended
  // (the pipe then closes) without ever waiting. -1: nothing is told.
  void TellLockWaitsTo(int fd) { lockWaits_ = fd; }
  // Tells of the wait for the lock on the open file `fd` when another run
  // holds it (TellLockWaitsTo); the lock is not taken.
  void TellIfLockIsHeld(int fd) const;
  void TellIfLockIsHeld(const std::string& path) const;

  // True once the armed fault has been delivered.
  bool FaultFired() const;

  // Counts one operation of kind `op`; the fault to deliver, if it is the one.
  // kSignal: a write stores half of its bytes and then calls RaiseSignal();
  // other operations raise the signal inside Count().
  enum class Decision { kProceed, kFail, kDiskFull, kCrossDevice, kSignal };
  Decision Count(FileOp op);
  void RaiseSignal() const;

  Status Open(const std::string& path, OpenMode mode, std::unique_ptr<File>* file) override;
  Status CreateExclusive(const std::string& path, std::unique_ptr<File>* file) override;
  Status CreateOwn(const std::string& prefix, std::unique_ptr<File>* file, std::string* path,
                   Leftovers leftovers = Leftovers::kRemove) override;
  Status OpenLocked(const std::string& path, std::unique_ptr<File>* file) override;
  Status Remove(const std::string& path) override;
  void Discard(const std::string& path) override { inner_.Discard(path); }
  Status Rename(const std::string& from, const std::string& to, bool durable = true) override;
  Status Stat(const std::string& path, FileInfo* info) override { return inner_.Stat(path, info); }
  Status LinkStat(const std::string& path, FileInfo* info) override {
    return inner_.LinkStat(path, info);
  }
  Status ResolvePath(const std::string& path, std::string* resolved) override {
    return inner_.ResolvePath(path, resolved);
  }
  Status SetPermissions(const std::string& path, unsigned permissions) override {
    return inner_.SetPermissions(path, permissions);
  }
  Status SetOwner(const std::string& path, unsigned owner, unsigned group) override {
    return inner_.SetOwner(path, owner, group);
  }
  bool Readable(const std::string& path) override { return inner_.Readable(path); }
  bool Writable(const std::string& path) override { return inner_.Writable(path); }
  Status ListDirectory(const std::string& path, bool followLinks,
                       std::vector<DirectoryEntry>* entries) override {
    return inner_.ListDirectory(path, followLinks, entries);
  }
  Status CreateDirectories(const std::string& path) override;
  // Standard output and error from `streams` (a MemoryFileSystem's, which
  // keeps what a command printed) instead of from the inner file system.
  void UseStandardStreamsOf(FileSystem& streams) { streams_ = &streams; }
  File& StandardOutput() override { return (streams_ ? *streams_ : inner_).StandardOutput(); }
  File& StandardError() override { return (streams_ ? *streams_ : inner_).StandardError(); }
  // A failed look for the journal reads nothing and cuts nothing; a failed
  // write of it leaves none behind.
  JournalRecovery UndoInterruptedAppend(File& text, const std::string& journalPath) override;
  Status BeginAppend(File& text, FileOffset oldLength, const std::string& journalPath,
                     const std::string& interruptedMessage,
                     std::unique_ptr<AppendGuard>* guard) override;

 private:
  FileSystem& inner_;
  FileSystem* streams_ = nullptr;
  mutable std::mutex mutex_;
  std::array<int, kFileOpKinds> counts_{};
  bool armed_ = false;
  FileOp op_ = FileOp::kOpen;
  int target_ = 0;  // the value of counts_[op_] at which the fault strikes
  FaultKind kind_ = FaultKind::kError;
  bool fired_ = false;
  int signal_ = 0;  // for a signal instead of a fault
  int lockWaits_ = -1;
};

}  // namespace zeb::test
