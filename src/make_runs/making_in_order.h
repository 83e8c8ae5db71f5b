#pragma once
// The problems of a make run made by a crew of threads and taken in the
// order of the run. Each problem comes from its own stream (ProblemMaker::
// Make), so what is made, taken and reported is that of one job, byte for
// byte, however many there are.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>

#include "make/make_outcome.h"
#include "make/problem_maker.h"
#include "solve_runs/work_crew.h"

namespace zeb {

// Problems made ahead, a job, of the first not yet taken: the time one
// problem takes varies widely (a wall puzzle's tenfold), and the other jobs
// go on past a slow one. Each is one problem, so memory stays small.
inline constexpr std::size_t kMadeAheadPerJob = 16;

// Makes problems `first` to `first + count - 1` of the run and hands each
// made one to `take` in order, until `take` returns false or a problem is not
// made; then nothing after it is taken. Returns how the first problem that
// was not made ended, kMade when all were (or `take` stopped first). Once one
// is not made, no problem after it is started: only those the other jobs
// had made ahead of it or had in hand are made in vain, so a run that gives
// up takes about as long as with one job, and with one job exactly as many
// problems are made as are taken. Once `cancel` is raised, each problem in
// hand ends kCancelled between its tries and none is started: the run ends
// kCancelled (unless a problem before had ended it otherwise).
template <class Problem>
MakeOutcome MakeInOrder(WorkCrew& crew, const ProblemMaker<Problem>& maker, std::uint64_t first, std::uint64_t count,
                        const std::function<bool(Problem&)>& take, const std::atomic<bool>* cancel = nullptr) {
  struct Item {
    std::uint64_t index = 0;
    Problem problem;
    MakeOutcome outcome = MakeOutcome::kMade;
  };
  constexpr std::uint64_t kNone = std::numeric_limits<std::uint64_t>::max();
  std::atomic<std::uint64_t> failedAt{kNone};  // the first problem known not made
  bool stopped = false;
  MakeOutcome ended = MakeOutcome::kMade;
  std::uint64_t n = first;
  const std::function<bool(Item&)> next = [&](Item& item) {
    if (stopped || n == first + count || n > failedAt.load()) return false;
    item.index = n++;
    return true;
  };
  const std::function<void(Item&)> work = [&](Item& item) {
    if (item.index > failedAt.load()) {  // never taken: a problem before it was not made
      item.outcome = MakeOutcome::kCancelled;
      return;
    }
    item.problem = Problem{};
    item.outcome = cancel && cancel->load() ? MakeOutcome::kCancelled : maker.Make(item.index, item.problem, cancel);
    if (item.outcome == MakeOutcome::kMade) return;
    std::uint64_t seen = failedAt.load();
    while (item.index < seen && !failedAt.compare_exchange_weak(seen, item.index)) {
    }
  };
  const std::function<void(Item&)> finish = [&](Item& item) {
    if (stopped) return;
    if (item.outcome != MakeOutcome::kMade) {
      ended = item.outcome;
      stopped = true;
      return;
    }
    stopped = !take(item.problem);
  };
  // One problem a piece: each takes a fraction of a millisecond or far more.
  InOrder<Item>(crew, 1, next, work, finish, kMadeAheadPerJob);
  return ended;
}

}  // namespace zeb
