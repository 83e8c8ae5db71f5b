#pragma once
// Made problems as a collection stores them, for the command line and the
// window alike: one maker of the kind whose problem type is `Problem` gives
// them one at a time; what the kind asks for is in MakeTraits<Problem>
// (make/make_traits.h).

#include <atomic>
#include <cstdint>
#include <string>

#include "make/make_outcome.h"
#include "make/make_traits.h"

namespace zeb {

template <class Problem>
class ProblemMaker {
 public:
  using Traits = MakeTraits<Problem>;
  using Options = typename Traits::Options;

  // `options` must be such that Traits::Refusal is "".
  ProblemMaker(const Options& options, std::uint64_t seed) : options_(options), maker_(options, seed) {}

  // The next problem, as the text reader would store it. The cancel flag,
  // when given, is read between tries.
  MakeOutcome Next(Problem& problem, const std::atomic<bool>* cancel = nullptr) {
    return Traits::Next(maker_, problem, cancel);
  }

  // What MakeOutcome::kGaveUp means for these options: "no ZOLMAR problem
  // with at most 18 givens was found in 200000 grids".
  std::string GaveUpMessage() const { return Traits::GaveUpMessage(options_); }

 private:
  Options options_;
  typename Traits::Maker maker_;
};

}  // namespace zeb
