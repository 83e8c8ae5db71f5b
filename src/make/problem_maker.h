#pragma once
// Made problems as a collection stores them, for the command line and the
// window alike: the maker of the kind whose problem type is `Problem` makes
// each; what the kind asks for is in MakeTraits<Problem> (make/make_traits.h).

#include <atomic>
#include <cstdint>
#include <string>

#include "make/make_outcome.h"
#include "make/make_random.h"
#include "make/make_traits.h"

namespace zeb {

template <class Problem>
class ProblemMaker {
 public:
  using Traits = MakeTraits<Problem>;
  using Options = typename Traits::Options;

  // `options` must be such that Traits::Refusal is "".
  ProblemMaker(const Options& options, std::uint64_t seed) : options_(options), seed_(seed) {}

  // Problem `index` (from 0) of the run, as the text reader would store it:
  // made from its own stream, ProblemSeed(seed, index), so the same whatever
  // was made before it. Safe to call from several threads at once. The
  // cancel flag, when given, is read between tries.
  MakeOutcome Make(std::uint64_t index, Problem& problem, const std::atomic<bool>* cancel = nullptr) const {
    typename Traits::Maker maker(options_, ProblemSeed(seed_, index));
    return Traits::Next(maker, problem, cancel);
  }

  // The problem after the one made last by Next (problem 0 first).
  MakeOutcome Next(Problem& problem, const std::atomic<bool>* cancel = nullptr) { return Make(next_++, problem, cancel); }

  // What MakeOutcome::kGaveUp means for these options: "no ZOLMAR problem
  // with at most 18 givens was found in 200000 grids".
  std::string GaveUpMessage() const { return Traits::GaveUpMessage(options_); }

 private:
  Options options_;
  std::uint64_t seed_;
  std::uint64_t next_ = 0;
};

}  // namespace zeb
