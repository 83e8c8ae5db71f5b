#include "platform/fault_injection.h"

#include <array>

namespace zeb {
namespace {

constexpr int kOperationKinds = static_cast<int>(FileOp::kSync) + 1;

struct FaultState {
  std::array<int, kOperationKinds> counts{};
  bool armed = false;
  FileOp op = FileOp::kOpen;
  int target = 0;  // the value of counts[op] at which the fault strikes
  FaultKind kind = FaultKind::kError;
  bool fired = false;
};

// Per thread, so that tests running in parallel threads never see each other's faults.
thread_local FaultState state;

int Index(FileOp op) { return static_cast<int>(op); }

FaultDecision DecisionFor(FileOp op, FaultKind kind) {
  if (kind == FaultKind::kDiskFull && op == FileOp::kWrite) return FaultDecision::kDiskFull;
  if (kind == FaultKind::kCrossDevice && op == FileOp::kRename) return FaultDecision::kCrossDevice;
  return FaultDecision::kFail;
}

}  // namespace

void ArmFault(FileOp op, int nth, FaultKind kind) {
  state.armed = nth > 0;
  state.op = op;
  state.target = state.counts[Index(op)] + nth;
  state.kind = kind;
  state.fired = false;
}

void ResetFaults() { state = FaultState{}; }

int OperationCount(FileOp op) { return state.counts[Index(op)]; }

bool FaultFired() { return state.fired; }

FaultDecision CountOperation(FileOp op) {
  const int count = ++state.counts[Index(op)];
  if (!state.armed || state.fired || op != state.op || count != state.target)
    return FaultDecision::kProceed;
  state.fired = true;
  return DecisionFor(op, state.kind);
}

}  // namespace zeb
