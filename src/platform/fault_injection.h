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
// Makes the `nth` (1-based) operation of kind `op` from now on deliver
// `signal` to this process, as a kill or a Ctrl-C at that moment would: a
// write first stores half of its bytes, any other operation is not made.
void ArmSignal(FileOp op, int nth, int signal);
// Clears any armed fault and sets every counter to 0.
void ResetFaults();
// How many operations of kind `op` ran since the last ResetFaults().
int OperationCount(FileOp op);
// True once the armed fault has been delivered.
bool FaultFired();

// Used by the file layer: counts one operation of kind `op` and tells whether it
// must fail, and how.
// kSignal: a write that must store half of its bytes and then call
// RaiseArmedSignal(); other operations raise the signal inside CountOperation.
enum class FaultDecision { kProceed, kFail, kDiskFull, kCrossDevice, kSignal };
FaultDecision CountOperation(FileOp op);
void RaiseArmedSignal();

}  // namespace zeb
