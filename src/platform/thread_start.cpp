/*
 * Works out how many thread stacks fit in the data limit beside the memory for the work, then
 * starts at most that many threads.
 */
#include "platform/thread_start.h"

#include <pthread.h>
#include <sys/resource.h>

#include <algorithm>
#include <system_error>

#include "platform/memory_limit.h"

namespace zeb {
namespace {

// The stack a new thread gets: the default the C library sets from the
// stack limit, 8 MB on most systems.
std::size_t ThreadStackBytes() {
  constexpr std::size_t kUsual = std::size_t{8} << 20;
  pthread_attr_t attributes;
  if (::pthread_getattr_default_np(&attributes) != 0) return kUsual;
  std::size_t bytes = 0;
  if (::pthread_attr_getstacksize(&attributes, &bytes) != 0 || bytes == 0) bytes = kUsual;
  ::pthread_attr_destroy(&attributes);
  return bytes;
}

}  // namespace

std::size_t ThreadsWithinDataLimit(std::size_t count) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_DATA, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return count;
  const auto bytes = static_cast<std::size_t>(limit.rlim_cur);
  // With a limit of 1 GiB, 8 MiB stacks and kSolvingMemory no smaller than 512 MiB, the work keeps
  // 512 MiB and 64 threads fit.
  const std::size_t forWork = std::min(bytes / 2, kSolvingMemory);
  const std::size_t fit = (bytes - forWork) / ThreadStackBytes();
  return std::min(count, std::max<std::size_t>(fit, 1));
}

std::size_t SolvingMemoryWithThreads(std::size_t threads) { return kSolvingMemory + threads * ThreadStackBytes(); }

// Room is reserved first, so the list never reallocates while threads run. A refused thread ends
// the loop, and the caller must join those returned, possibly none.
std::vector<std::thread> StartThreads(std::size_t count, const std::function<void()>& body) {
  std::vector<std::thread> threads;
  const std::size_t wanted = ThreadsWithinDataLimit(count);
  threads.reserve(wanted);
  try {
    while (threads.size() < wanted) threads.emplace_back(body);
  } catch (const std::system_error&) {
  }
  return threads;
}

}  // namespace zeb
