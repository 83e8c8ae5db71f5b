#pragma once
// Starting the helper threads of a run. A thread's stack is a private mapping,
// which the data limit (DataMemoryLimit) counts: a thousand of them would take
// all of it and leave the work they do no memory, so that an allocation fails
// in the middle of a run. And a system may refuse threads outright (a limit on
// a user's tasks). Either way the run goes on with fewer: its callers share
// the work out to however many started, so their output is the same.

#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

namespace zeb {

// Up to `count` threads, each running `body`: fewer when the system refuses
// one, or when their stacks would not leave the work its share of the data
// limit (ThreadsWithinDataLimit).
std::vector<std::thread> StartThreads(std::size_t count, const std::function<void()>& body);

// How many threads of `count` fit their stacks in the data limit in effect
// now while leaving the work the smaller of half the limit and the memory of
// a solving run (kSolvingMemory): a run that means to start N threads sets
// its limit to that memory and N stacks (SolvingMemoryWithThreads). At least
// one; all of them without a limit.
std::size_t ThreadsWithinDataLimit(std::size_t count);

// The data limit of a solving run that starts `threads` threads besides its
// own: the memory its searches may take, and the threads' stacks.
std::size_t SolvingMemoryWithThreads(std::size_t threads);

}  // namespace zeb
