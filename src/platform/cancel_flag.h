#pragma once
// A flag through which the user stops work in progress: raised by the one who
// cancels (the printing dialog), read by the work between its steps.

#include <cstdint>

namespace zeb {

class CancelFlag {
 public:
  void Raise() { value_ = 1; }
  void Clear() { value_ = 0; }
  bool raised() const { return value_ != 0; }

 private:
  // 0 while the work may go on, 1 once it is cancelled.
  std::int16_t value_ = 0;
};

}  // namespace zeb
