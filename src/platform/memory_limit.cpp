/*
 * Lowers the process's data limit on construction and restores the saved one on destruction,
 * provided the lowering succeeded.
 */
#include "platform/memory_limit.h"

namespace zeb {

DataMemoryLimit::DataMemoryLimit(std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
  (void)bytes;
#else
  if (::getrlimit(RLIMIT_DATA, &before_) != 0) return;
  if (before_.rlim_cur != RLIM_INFINITY && before_.rlim_cur <= bytes) return;
  rlimit lower = before_;
  // The hard limit stays, since an unprivileged process could not raise it again.
  lower.rlim_cur = bytes;
  lowered_ = ::setrlimit(RLIMIT_DATA, &lower) == 0;
#endif
}

DataMemoryLimit::~DataMemoryLimit() {
  if (lowered_) (void)::setrlimit(RLIMIT_DATA, &before_);
}

}  // namespace zeb
