/*
 * Keeps a counter for each kind of file operation and at most one armed fault per thread. Arming
 * stores the absolute count to reach; CountOperation advances the counter and compares, so a fault
 * strikes once and later operations proceed until something is armed again.
 */
#include "platform/fault_injection.h"

#include <signal.h>

#include <array>

namespace zeb {
namespace {

// Taken from the last FileOp: kSync must stay last, or Index() would run past the counters.
constexpr int kOperationKinds = static_cast<int>(FileOp::kSync) + 1;

struct FaultState {
  std::array<int, kOperationKinds> counts{};
  bool armed = false;
  FileOp op = FileOp::kOpen;
  int target = 0;  // the value of counts[op] at which the fault strikes
  FaultKind kind = FaultKind::kError;
  int signal = 0;  // for a signal instead of a fault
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
  // Relative to what has already run: with 3 writes counted, nth = 2 gives target 5.
  state.target = state.counts[Index(op)] + nth;
  state.kind = kind;
  state.fired = false;
}

void ArmSignal(FileOp op, int nth, int signal) {
  ArmFault(op, nth);
  state.signal = signal;
}

void RaiseArmedSignal() { ::raise(state.signal); }

void ResetFaults() { state = FaultState{}; }

int OperationCount(FileOp op) { return state.counts[Index(op)]; }

bool FaultFired() { return state.fired; }

FaultDecision CountOperation(FileOp op) {
  const int count = ++state.counts[Index(op)];
  if (!state.armed || state.fired || op != state.op || count != state.target)
    return FaultDecision::kProceed;
  // Set before the signal is raised, since raise() may not return.
  state.fired = true;
  if (state.signal != 0) {
    if (op == FileOp::kWrite) return FaultDecision::kSignal;
    RaiseArmedSignal();
    return FaultDecision::kProceed;
  }
  return DecisionFor(op, state.kind);
}

}  // namespace zeb
