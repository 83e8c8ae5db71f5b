#pragma once
// A bound on the memory this process may take, so that work whose memory no
// one can foretell (the search of a large puzzle) fails with std::bad_alloc,
// which it reports, instead of taking the machine's memory or being killed.

#include <cstddef>
#include <sys/resource.h>

namespace zeb {

// The most data memory the program takes while it solves: beyond that a
// search is told as undecided.
inline constexpr std::size_t kSolvingMemory = std::size_t{1} << 30;

// While it lives, the process's data limit (RLIMIT_DATA: the heap and
// private mappings) is at most `bytes`; it never raises the limit, and puts
// back the one before. Builds under AddressSanitizer keep their limit: its
// shadow memory alone is larger.
class DataMemoryLimit {
 public:
  explicit DataMemoryLimit(std::size_t bytes);
  ~DataMemoryLimit();
  DataMemoryLimit(const DataMemoryLimit&) = delete;
  DataMemoryLimit& operator=(const DataMemoryLimit&) = delete;

 private:
  rlimit before_{};
  bool lowered_ = false;
};

}  // namespace zeb
