#pragma once
// Clears the fault seam when a test starts and again when it ends, so that a
// fault armed by one test never strikes in the next.

#include "platform/fault_injection.h"

namespace zeb::test {

class FaultScope {
 public:
  FaultScope() { ResetFaults(); }
  ~FaultScope() { ResetFaults(); }
  FaultScope(const FaultScope&) = delete;
  FaultScope& operator=(const FaultScope&) = delete;
};

}  // namespace zeb::test
