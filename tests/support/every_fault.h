#pragma once
// Runs an action with each of its file operations failing in turn, so that a
// test can check that no failure anywhere loses or half-writes data.

#include <gtest/gtest.h>

#include <iterator>

#include "faulting_file_system.h"

namespace zeb::test {

inline constexpr FileOp kAllFileOps[] = {FileOp::kOpen,     FileOp::kRead,   FileOp::kWrite,
                                         FileOp::kSeek,     FileOp::kRename, FileOp::kRemove,
                                         FileOp::kTruncate, FileOp::kSync,   FileOp::kJournal,
                                         FileOp::kMakeDirectory};

inline const char* FileOpName(FileOp op) {
  static const char* const kNames[] = {"open",     "read", "write",   "seek",          "rename",
                                       "remove",   "truncate", "sync", "journal", "make directory"};
  return kNames[static_cast<int>(op)];
}

// Calls `setup()` then `action()` (which returns whether it succeeded, doing
// its file work through `faults`) once without a fault to count its
// operations, then once more for each of them failing (and each write also
// running out of disk), with `setup()` before and `check(succeeded)` after
// every faulty run.
template <typename Setup, typename Action, typename Check>
void ForEveryFault(FaultingFileSystem& faults, Setup setup, Action action, Check check) {
  setup();
  faults.Reset();
  ASSERT_TRUE(action()) << "the action must succeed without a fault";
  int counts[std::size(kAllFileOps)];
  for (FileOp op : kAllFileOps) counts[static_cast<int>(op)] = faults.OperationCount(op);
  for (FileOp op : kAllFileOps) {
    for (int n = 1; n <= counts[static_cast<int>(op)]; ++n) {
      for (FaultKind kind : {FaultKind::kError, FaultKind::kDiskFull}) {
        if (kind == FaultKind::kDiskFull && op != FileOp::kWrite) continue;
        SCOPED_TRACE(testing::Message() << FileOpName(op) << " #" << n
                                        << (kind == FaultKind::kDiskFull ? " (disk full)" : ""));
        setup();
        faults.Reset();
        faults.Arm(op, n, kind);
        const bool succeeded = action();
        EXPECT_TRUE(faults.FaultFired());
        check(succeeded);
      }
    }
  }
  faults.Reset();
}

}  // namespace zeb::test
