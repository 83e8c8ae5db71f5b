#pragma once
// Making NukaNuka problems as the code written over the problem type takes
// it (make/make_traits.h).

#include <atomic>
#include <string>

#include "make/make_traits.h"
#include "make/make_words.h"
#include "nukanuka/nukanuka_problem.h"
#include "nukanuka/make/nukanuka_maker.h"

namespace zeb {

template <>
struct MakeTraits<NukaNukaProblem> {
  using Options = NukaNukaMakeOptions;
  using Maker = NukaNukaMaker;
  // --size WxH (needed) and --symmetry; NukaNuka has no givens to count.
  static std::string ReadOptions(const MakeWords& words, Options& options);
  static Options OptionsForBoard(int width, int height) {
    Options options;
    options.width = width;
    options.height = height;
    return options;
  }
  static std::string Refusal(const Options& options) { return NukaNukaMakeRefusal(options); }
  // The numbers in a present record.
  static MakeOutcome Next(Maker& maker, NukaNukaProblem& problem, const std::atomic<bool>* cancel);
  static std::string GaveUpMessage(const Options& options);
};

}  // namespace zeb
