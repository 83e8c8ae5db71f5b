#pragma once
// Making ZOLMAR problems as the code written over the problem type takes it
// (make/make_traits.h).

#include <atomic>
#include <string>

#include "make/make_traits.h"
#include "make/make_words.h"
#include "zolmar/zolmar_problem.h"
#include "zolmar/make/zolmar_maker.h"

namespace zeb {

template <>
struct MakeTraits<ZolmarProblem> {
  using Options = ZolmarMakeOptions;
  using Maker = ZolmarMaker;
  // --symmetry, --givens MAX and --minimal; a ZOLMAR board has no --size.
  static std::string ReadOptions(const MakeWords& words, Options& options);
  // Every ZOLMAR board is 9x9: the size is not asked for.
  static Options OptionsForBoard(int, int) { return {}; }
  static std::string Refusal(const Options& options) { return ZolmarMakeRefusal(options); }
  // The givens with the status of a problem read from a text.
  static MakeOutcome Next(Maker& maker, ZolmarProblem& problem, const std::atomic<bool>* cancel);
  static std::string GaveUpMessage(const Options& options);
};

}  // namespace zeb
