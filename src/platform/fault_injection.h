#pragma once
// The seam through which tests make one file operation fail. Every operation of
// file_system.h and of the handles it opens counts itself here first.
// Counting is per thread, so parallel tests do not disturb each other.

namespace zeb {

enum class FileOp { kOpen, kRead, kWrite, kSeek, kRename, kRemove, kTruncate, kSync };

enum class FaultKind {
  kError,     // the call fails outright (-1, nullptr, false)
  kDiskFull,  // a write stores half of its bytes, then reports that short count
  kCrossDevice,  // a rename fails as between two file systems (EXDEV); other calls fail outright
};

// Makes the `nth` (1-based) operation of kind `op` from now on fail.
void ArmFault(FileOp op, int nth, FaultKind kind = FaultKind::kError);
// Clears any armed fault and sets every counter to 0.
void ResetFaults();
// How many operations of kind `op` ran since the last ResetFaults().
int OperationCount(FileOp op);
// True once the armed fault has been delivered.
bool FaultFired();

// Used by the file layer: counts one operation of kind `op` and tells whether it
// must fail, and how.
enum class FaultDecision { kProceed, kFail, kDiskFull, kCrossDevice };
FaultDecision CountOperation(FileOp op);

}  // namespace zeb
