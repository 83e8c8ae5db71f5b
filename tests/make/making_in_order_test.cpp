// Problems made by a crew of threads come out as one job makes them: in the
// order of the run, from a stream of their own each, with the first problem
// that is not made ending the run and nothing after it taken. A stand-in
// kind whose maker fails on chosen problems shows the order without the
// time a real give-up takes.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "make_runs/making_in_order.h"

namespace zeb {

// A problem that holds the seed its maker was given.
struct StandInProblem {
  std::uint64_t seed = 0;
};

struct StandInOptions {
  std::set<std::uint64_t> failing;          // seeds whose maker gives up
  std::atomic<int>* makers = nullptr;       // counts the problems tried
};

struct StandInMaker {
  StandInMaker(const StandInOptions& options, std::uint64_t seed) : options(options), seed(seed) {}
  const StandInOptions& options;
  std::uint64_t seed;
};

template <>
struct MakeTraits<StandInProblem> {
  using Options = StandInOptions;
  using Maker = StandInMaker;
  static MakeOutcome Next(Maker& maker, StandInProblem& problem, const std::atomic<bool>*) {
    ++*maker.options.makers;
    if (maker.options.failing.count(maker.seed)) return MakeOutcome::kGaveUp;
    problem.seed = maker.seed;
    return MakeOutcome::kMade;
  }
  static std::string GaveUpMessage(const Options&) { return "gave up"; }
};

namespace {

constexpr std::uint64_t kSeed = 20270103;

struct MadeRun {
  std::vector<std::uint64_t> taken;  // the seeds, in the order taken
  MakeOutcome outcome;
  int tried;
};

// `stopAfter`: the taker stops the run after that many; `interruptAfter`: it
// raises the cancel flag after that many.
MadeRun MakeWith(int jobs, std::uint64_t first, std::uint64_t count, std::set<std::uint64_t> failingProblems,
             long stopAfter = -1, long interruptAfter = -1) {
  std::atomic<int> tried{0};
  StandInOptions options;
  options.makers = &tried;
  for (std::uint64_t index : failingProblems) options.failing.insert(ProblemSeed(kSeed, index));
  const ProblemMaker<StandInProblem> maker(options, kSeed);
  WorkCrew crew(jobs);
  MadeRun run;
  std::atomic<bool> cancel{false};
  run.outcome = MakeInOrder<StandInProblem>(
      crew, maker, first, count,
      [&](StandInProblem& problem) {
        run.taken.push_back(problem.seed);
        if (static_cast<long>(run.taken.size()) == interruptAfter) cancel = true;
        return static_cast<long>(run.taken.size()) != stopAfter;
      },
      &cancel);
  run.tried = tried;
  return run;
}

std::vector<std::uint64_t> SeedsOf(std::uint64_t first, std::uint64_t count) {
  std::vector<std::uint64_t> seeds;
  for (std::uint64_t i = first; i < first + count; ++i) seeds.push_back(ProblemSeed(kSeed, i));
  return seeds;
}

TEST(MakeInOrder, TakesTheRunsProblemsInOrderForAnyNumberOfJobs) {
  for (const int jobs : {1, 3, 8}) {
    SCOPED_TRACE(jobs);
    const MadeRun run = MakeWith(jobs, 40, 500, {});
    EXPECT_EQ(run.outcome, MakeOutcome::kMade);
    EXPECT_EQ(run.taken, SeedsOf(40, 500)) << "problem i of the run has the stream (seed, i)";
    EXPECT_EQ(run.tried, 500);
  }
}

TEST(MakeInOrder, TheFirstProblemNotMadeEndsTheRunAndNothingAfterItIsTaken) {
  struct Case {
    std::set<std::uint64_t> failing;
    std::uint64_t takenBefore;
  };
  const std::vector<Case> cases = {{{0}, 0}, {{7}, 7}, {{7, 3}, 3}, {{199, 60, 61}, 60}, {{299}, 299}};
  for (const Case& c : cases) {
    for (const int jobs : {1, 3, 8}) {
      SCOPED_TRACE(std::to_string(c.takenBefore) + " with " + std::to_string(jobs) + " jobs");
      const MadeRun run = MakeWith(jobs, 0, 300, c.failing);
      EXPECT_EQ(run.outcome, MakeOutcome::kGaveUp);
      EXPECT_EQ(run.taken, SeedsOf(0, c.takenBefore));
      if (jobs == 1) {
        EXPECT_EQ(run.tried, static_cast<int>(c.takenBefore) + 1) << "nothing made in vain";
      }
      // What the other jobs had made ahead or started when the failure was seen, no more.
      EXPECT_LE(run.tried, static_cast<int>(c.takenBefore + 2 + kMadeAheadPerJob * static_cast<std::size_t>(jobs)));
    }
  }
}

TEST(MakeInOrder, StopsWhenTheTakerSaysSo) {
  for (const int jobs : {1, 8}) {
    SCOPED_TRACE(jobs);
    const MadeRun run = MakeWith(jobs, 0, 300, {100}, 20);
    EXPECT_EQ(run.outcome, MakeOutcome::kMade) << "the problem that fails comes after the stop";
    EXPECT_EQ(run.taken, SeedsOf(0, 20));
    if (jobs == 1) {
      EXPECT_EQ(run.tried, 20);
    }
  }
}

// Ctrl-C: the run ends cancelled, whatever was made before it taken in order
// and no problem started after it.
TEST(MakeInOrder, TheCancelFlagEndsTheRunCancelled) {
  for (const int jobs : {1, 8}) {
    SCOPED_TRACE(jobs);
    const MadeRun run = MakeWith(jobs, 0, 300, {}, -1, 20);
    EXPECT_EQ(run.outcome, MakeOutcome::kCancelled);
    ASSERT_GE(run.taken.size(), 20u);
    EXPECT_EQ(run.taken, SeedsOf(0, run.taken.size()));
    EXPECT_LE(run.tried, static_cast<int>(20 + 2 + kMadeAheadPerJob * static_cast<std::size_t>(jobs)));
    if (jobs == 1) {
      EXPECT_EQ(run.tried, 20) << "nothing made after the flag";
    }
  }
}

TEST(ProblemSeed, EveryProblemOfARunAndEveryRunHasAStreamOfItsOwn) {
  std::set<std::uint64_t> seen;
  for (std::uint64_t seed : {0ull, 1ull, 2ull, 18446744073709551615ull})
    for (std::uint64_t i = 0; i < 1000; ++i) seen.insert(ProblemSeed(seed, i));
  EXPECT_EQ(seen.size(), 4000u) << "neighbouring seeds do not share problems shifted by one";
  // Fixed for good: the problems that a seed makes depend on these numbers.
  EXPECT_EQ(ProblemSeed(0, 0), 0xe220a8397b1dcdafull);
}

}  // namespace
}  // namespace zeb
