#include "platform/thread_start.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <vector>

#include "platform/memory_limit.h"

namespace zeb {
namespace {

// A thousand threads asked for under a data limit: without a bound their
// stacks took the whole limit, and the work's next allocation failed.
TEST(StartThreads, TheThreadsLeaveTheWorkItsMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "builds under AddressSanitizer keep their data limit";
#endif
  const DataMemoryLimit memory(std::size_t{256} << 20);
  std::atomic<std::size_t> ran{0};
  std::vector<std::thread> threads = StartThreads(1000, [&] { ++ran; });
  EXPECT_GE(threads.size(), 1u);
  EXPECT_LT(threads.size(), 1000u);
  bool allocated = true;
  try {
    std::vector<char> work(std::size_t{64} << 20);
    allocated = !work.empty();
  } catch (const std::bad_alloc&) {
    allocated = false;
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_TRUE(allocated);
  EXPECT_EQ(ran.load(), threads.size());
}

// A solving run's limit counts the stacks of the threads it starts: all of
// them start, however many cores the machine has, and its searches keep
// their memory.
TEST(StartThreads, ASolvingRunStartsAllItsThreads) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "builds under AddressSanitizer keep their data limit";
#endif
  for (std::size_t threads : {1, 7, 63, 255}) {
    SCOPED_TRACE(threads);
    const DataMemoryLimit memory(SolvingMemoryWithThreads(threads));
    EXPECT_EQ(ThreadsWithinDataLimit(threads), threads);
  }
}

TEST(StartThreads, NoneAskedNoneStarted) {
  EXPECT_TRUE(StartThreads(0, [] {}).empty());
  EXPECT_EQ(ThreadsWithinDataLimit(0), 0u);
}

}  // namespace
}  // namespace zeb
