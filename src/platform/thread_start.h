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
// one, or when their stacks would take more than a quarter of the data limit.
std::vector<std::thread> StartThreads(std::size_t count, const std::function<void()>& body);

// How many threads of `count` fit their stacks in a quarter of the data
// limit in effect now (at least one; all of them without a limit).
std::size_t ThreadsWithinDataLimit(std::size_t count);

}  // namespace zeb
