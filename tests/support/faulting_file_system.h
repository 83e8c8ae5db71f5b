#pragma once
// A file system that passes every call on to another one and makes the n-th
// operation of one kind fail, so that tests can check what each failure does.
// Every operation that changes something counts: Open and CreateExclusive
// (kOpen), Remove, Rename, and on the handles it opens Read and ReadLine
// (kRead), Write, Seek, Truncate and Sync. The queries (Readable, the *Stat
// calls, ResolvePath), SetPermissions, Close and the silent Discard do not.
// Calls may come from several threads (an import installs its collections on
// threads of their own); the counting is locked.

#include <array>
#include <memory>
#include <mutex>
#include <string>

#include "platform/file_system.h"

namespace zeb::test {

enum class FileOp { kOpen, kRead, kWrite, kSeek, kRename, kRemove, kTruncate, kSync };
inline constexpr int kFileOpKinds = static_cast<int>(FileOp::kSync) + 1;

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
  // Clears any armed fault and sets every counter to 0.
  void Reset();
  // How many operations of kind `op` ran since the last Reset().
  int OperationCount(FileOp op) const;
  // True once the armed fault has been delivered.
  bool FaultFired() const;

  // Counts one operation of kind `op`; the fault to deliver, if it is the one.
  enum class Decision { kProceed, kFail, kDiskFull, kCrossDevice };
  Decision Count(FileOp op);

  Status Open(const std::string& path, OpenMode mode, std::unique_ptr<File>* file) override;
  Status CreateExclusive(const std::string& path, std::unique_ptr<File>* file) override;
  Status Remove(const std::string& path) override;
  void Discard(const std::string& path) override { inner_.Discard(path); }
  Status Rename(const std::string& from, const std::string& to) override;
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
  bool Readable(const std::string& path) override { return inner_.Readable(path); }

 private:
  FileSystem& inner_;
  mutable std::mutex mutex_;
  std::array<int, kFileOpKinds> counts_{};
  bool armed_ = false;
  FileOp op_ = FileOp::kOpen;
  int target_ = 0;  // the value of counts_[op_] at which the fault strikes
  FaultKind kind_ = FaultKind::kError;
  bool fired_ = false;
};

}  // namespace zeb::test
