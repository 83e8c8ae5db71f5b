/*
 * Wraps another file system and its handles, so that one chosen operation fails or raises a signal
 * while the others go through unchanged. Arm or ArmSignal picks the operation, and Count then
 * numbers each call by kind and returns a Decision for the calling method to act on. Open,
 * CreateExclusive and CreateOwn wrap the inner handle in a FaultingFile, which reports to the same
 * counters, so file system and handle operations share one armed fault. Lock waits take a separate
 * path: a probe finds out whether a lock is held, and a byte is written to a pipe before the call
 * that may block.
 */
#include "faulting_file_system.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace zeb::test {
namespace {

using Decision = FaultingFileSystem::Decision;

// A handle of the faulting file system: each call counts, and the armed one
// fails before it reaches the real handle (a failed read or seek leaves the
// position as it was).
class FaultingFile : public File {
 public:
  // Takes over the inner handle but only refers to the file system, which must therefore outlive
  // each handle it opened.
  FaultingFile(FaultingFileSystem& faults, std::unique_ptr<File> inner, std::string path)
      : faults_(faults), inner_(std::move(inner)), path_(std::move(path)) {}

  long Read(void* buffer, long count) override {
    if (Injected(FileOp::kRead)) return -1;
    return Passed(inner_->Read(buffer, count));
  }

  // Shares the kRead counter with Read, so arming the third read counts calls of both methods
  // together.
  long ReadLine(char* buffer, long max) override {
    if (Injected(FileOp::kRead)) return -1;
    return Passed(inner_->ReadLine(buffer, max));
  }

  long Write(const void* buffer, long count) override {
    // An empty write is passed on uncounted, so a fault armed for the n-th write strikes one that
    // has bytes to store.
    if (count <= 0) return inner_->Write(buffer, count);
    const Decision decision = faults_.Count(FileOp::kWrite);
    if (decision == Decision::kFail || decision == Decision::kCrossDevice) {
      Fail(kInjectedFaultError, path_);
      return -1;
    }
    // With a count of 9 the inner handle is asked for 4 bytes, and with a count of 1 for none.
    if (decision == Decision::kDiskFull) {
      // A full disk stores what fits and reports the short count.
      const long stored = inner_->Write(buffer, count / 2);
      // The short count is not negative, so the reason for it has to be recorded on the handle as
      // well.
      Fail(ENOSPC, path_);
      return stored;
    }
    if (decision == Decision::kSignal) {
      // A signal that strikes in the middle of a write finds half of it stored.
      const long stored = inner_->Write(buffer, count / 2);
      // The half write comes first, because the signal may end the process here. If it does not,
      // the caller gets the short count.
      faults_.RaiseSignal();
      return stored;
    }
    const long written = inner_->Write(buffer, count);
    // Catches both a failed write and a short one, and carries the inner handle's error over to
    // this handle.
    if (written != count) Fail(inner_->error());
    return written;
  }

  FileOffset Seek(FileOffset offset, SeekOrigin origin) override {
    if (Injected(FileOp::kSeek)) return -1;
    const FileOffset position = inner_->Seek(offset, origin);
    if (position < 0) Fail(inner_->error());
    return position;
  }

  Status Truncate(FileOffset size) override {
    // Reports the failure through the returned Status alone, unlike Read, Write and Seek, which
    // also call Fail on the handle. The inner file keeps its length.
    if (faults_.Count(FileOp::kTruncate) != Decision::kProceed)
      return Status::Error(kInjectedFaultError, path_);
    return inner_->Truncate(size);
  }

  Status Sync() override {
    if (faults_.Count(FileOp::kSync) != Decision::kProceed)
      return Status::Error(kInjectedFaultError, path_);
    return inner_->Sync();
  }

  Status Close() override { return inner_->Close(); }
  Status Lock() override {
    // Comes before the real Lock, which may block for as long as another holder keeps the lock.
    faults_.TellIfLockIsHeld(inner_->descriptor());
    return inner_->Lock();
  }
  int descriptor() const override { return inner_->descriptor(); }
  Status SetPermissions(unsigned permissions) override {
    return inner_->SetPermissions(permissions);
  }

 private:
  // Counts the operation even when it lets it pass, so call it exactly once for each one.
  bool Injected(FileOp op) {
    if (faults_.Count(op) == Decision::kProceed) return false;
    Fail(kInjectedFaultError, path_);
    return true;
  }
  long Passed(long result) {
    if (result < 0) Fail(inner_->error());
    return result;
  }

  FaultingFileSystem& faults_;
  std::unique_ptr<File> inner_;
  std::string path_;
};

// Disk full has a meaning only for writes and cross-device only for renames. Paired with another
// operation, either kind becomes a plain failure.
Decision DecisionFor(FileOp op, FaultKind kind) {
  if (kind == FaultKind::kDiskFull && op == FileOp::kWrite) return Decision::kDiskFull;
  if (kind == FaultKind::kCrossDevice && op == FileOp::kRename) return Decision::kCrossDevice;
  return Decision::kFail;
}

}  // namespace

// The target is an absolute count, reckoned from the operations already made: with 3 writes
// counted, arming the 2nd sets it to 5. An `nth` of 0 or less disarms.
void FaultingFileSystem::Arm(FileOp op, int nth, FaultKind kind) {
  const std::lock_guard<std::mutex> lock(mutex_);
  armed_ = nth > 0;
  op_ = op;
  target_ = counts_[static_cast<int>(op)] + nth;
  kind_ = kind;
  fired_ = false;
}

void FaultingFileSystem::ArmSignal(FileOp op, int nth, int signal) {
  // Arm has to run before the lock is taken here, since it locks the same mutex, which is not
  // recursive.
  Arm(op, nth);
  const std::lock_guard<std::mutex> lock(mutex_);
  signal_ = signal;
}

void FaultingFileSystem::RaiseSignal() const { ::raise(signal_); }

void FaultingFileSystem::Reset() {
  const std::lock_guard<std::mutex> lock(mutex_);
  counts_ = {};
  armed_ = false;
  fired_ = false;
  signal_ = 0;
}

int FaultingFileSystem::OperationCount(FileOp op) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return counts_[static_cast<int>(op)];
}

bool FaultingFileSystem::FaultFired() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return fired_;
}

Decision FaultingFileSystem::Count(FileOp op) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Counts before deciding, so the operation that fails is included in OperationCount too.
  const int count = ++counts_[static_cast<int>(op)];
  // The fault strikes once: after `fired_` is set, later operations proceed until Arm or Reset
  // clears it.
  if (!armed_ || fired_ || op != op_ || count != target_) return Decision::kProceed;
  fired_ = true;
  if (signal_ != 0) {
    // A write is handed back to FaultingFile::Write, which can store half of the bytes before it
    // raises the signal. Other operations have no half-done state to leave, so the signal is
    // raised here.
    if (op == FileOp::kWrite) return Decision::kSignal;
    ::raise(signal_);
    return Decision::kProceed;
  }
  return DecisionFor(op, kind_);
}

Status FaultingFileSystem::Open(const std::string& path, OpenMode mode,
                                std::unique_ptr<File>* file) {
  // Emptied first, so that the caller holds no stale handle after an injected or a real failure.
  file->reset();
  if (Count(FileOp::kOpen) != Decision::kProceed) return Status::Error(kInjectedFaultError, path);
  std::unique_ptr<File> inner;
  if (Status opened = inner_.Open(path, mode, &inner); !opened.ok()) return opened;
  *file = std::make_unique<FaultingFile>(*this, std::move(inner), path);
  return {};
}

Status FaultingFileSystem::CreateExclusive(const std::string& path, std::unique_ptr<File>* file) {
  file->reset();
  if (Count(FileOp::kOpen) != Decision::kProceed) return Status::Error(kInjectedFaultError, path);
  std::unique_ptr<File> inner;
  if (Status created = inner_.CreateExclusive(path, &inner); !created.ok()) return created;
  *file = std::make_unique<FaultingFile>(*this, std::move(inner), path);
  return {};
}

Status FaultingFileSystem::CreateOwn(const std::string& prefix, std::unique_ptr<File>* file, std::string* path,
                                     Leftovers leftovers) {
  file->reset();
  // The inner call has not chosen a name yet, so the error shows the prefix with a placeholder and
  // `path` is left untouched.
  if (Count(FileOp::kOpen) != Decision::kProceed)
    return Status::Error(kInjectedFaultError, prefix + "XXXXXX");
  std::unique_ptr<File> inner;
  if (Status created = inner_.CreateOwn(prefix, &inner, path, leftovers); !created.ok()) return created;
  *file = std::make_unique<FaultingFile>(*this, std::move(inner), *path);
  return {};
}

Status FaultingFileSystem::Remove(const std::string& path) {
  if (Count(FileOp::kRemove) != Decision::kProceed) return Status::Error(kInjectedFaultError, path);
  return inner_.Remove(path);
}

Status FaultingFileSystem::Rename(const std::string& from, const std::string& to, bool durable) {
  const Decision decision = Count(FileOp::kRename);
  // Kept apart from the plain failure so that the caller sees the errno of a rename between two
  // file systems. Neither failure touches the files.
  if (decision == Decision::kCrossDevice) return Status::Error(EXDEV, to);
  if (decision != Decision::kProceed) return Status::Error(kInjectedFaultError, to);
  return inner_.Rename(from, to, durable);
}

Status FaultingFileSystem::CreateDirectories(const std::string& path) {
  if (Count(FileOp::kMakeDirectory) != Decision::kProceed) return Status::Error(kInjectedFaultError, path);
  return inner_.CreateDirectories(path);
}

JournalRecovery FaultingFileSystem::UndoInterruptedAppend(File& text, const std::string& journalPath) {
  // The result says kFailed rather than that no journal was found, so a failed look cannot pass
  // for a clean start.
  if (Count(FileOp::kJournal) != Decision::kProceed) return {JournalFound::kFailed, 0, Status::Error(kInjectedFaultError, journalPath)};
  return inner_.UndoInterruptedAppend(text, journalPath);
}

Status FaultingFileSystem::BeginAppend(File& text, FileOffset oldLength, const std::string& journalPath,
                                       const std::string& interruptedMessage,
                                       std::unique_ptr<AppendGuard>* guard) {
  guard->reset();
  if (Count(FileOp::kJournal) != Decision::kProceed) return Status::Error(kInjectedFaultError, journalPath);
  return inner_.BeginAppend(text, oldLength, journalPath, interruptedMessage, guard);
}

void FaultingFileSystem::TellIfLockIsHeld(int fd) const {
  // Without a pipe to tell or a real descriptor there is nothing to do.
  if (lockWaits_ < 0 || fd < 0) return;
  // A second open file of its own, so that a free lock taken here is let go
  // at once and the handle's own lock stays as it was.
  const int probe = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (probe < 0) return;
  // A lock got without blocking means that nobody held it, and closing the probe releases it. Only
  // EWOULDBLOCK counts as held; other errors tell nothing. The result is worked out before close,
  // which could change errno.
  const bool held = ::flock(probe, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(probe);
  // The negation uses the result of write, which a cast to void alone does not do for compilers
  // that warn about ignoring it.
  if (held) (void)!::write(lockWaits_, "w", 1);
}

void FaultingFileSystem::TellIfLockIsHeld(const std::string& path) const {
  if (lockWaits_ < 0) return;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  // A path that cannot be opened tells nothing; the OpenLocked that follows reports its own
  // outcome.
  if (fd < 0) return;
  TellIfLockIsHeld(fd);
  ::close(fd);
}

Status FaultingFileSystem::OpenLocked(const std::string& path, std::unique_ptr<File>* file) {
  // The wait is told before the inner call, which may block. The inner handle is passed on
  // unwrapped, so operations on it are not counted.
  TellIfLockIsHeld(path);
  return inner_.OpenLocked(path, file);
}

}  // namespace zeb::test
