/*
 * Connects the general making code to the ZOLMAR maker: words become options, a made grid becomes
 * a problem, and giving up becomes a message.
 */
#include "zolmar/make/zolmar_make_traits.h"

#include <algorithm>

namespace zeb {

// Returns the cause of a refusal, or "" when the words were taken. The range of the givens is left
// to Refusal: `--givens 5` passes here and is refused there, being under 17.
std::string MakeTraits<ZolmarProblem>::ReadOptions(const MakeWords& words, Options& options) {
  if (words.value("size")) return "--size is for --kind nukanuka (a ZOLMAR problem is 9\u00d79)";
  options.symmetry = words.symmetry;
  options.minimal = words.flag("minimal");
  if (const auto text = words.value("givens")) {
    const auto n = WholeNumber<int>(*text);
    if (!n) return "--givens is a number";
    options.maxGivens = *n;
  }
  return "";
}

MakeOutcome MakeTraits<ZolmarProblem>::Next(Maker& maker, ZolmarProblem& problem,
                                            const std::atomic<bool>* cancel) {
  MadeZolmar made;
  const MakeOutcome outcome = maker.Make(made, cancel);
  // Any outcome but kMade leaves `problem` unchanged.
  if (outcome != MakeOutcome::kMade) return outcome;
  problem.status = ZOL_STATUS_FROM_TEXT;
  std::copy(made.givens.begin(), made.givens.end(), problem.cells.begin());
  return outcome;
}

std::string MakeTraits<ZolmarProblem>::GaveUpMessage(const Options& o) {
  return "no ZOLMAR problem" + std::string(o.minimal ? " (minimal)" : "") + " with at most " +
         std::to_string(o.maxGivens) + " givens" + WithSymmetry(o.symmetry) + " was found in " +
         std::to_string(o.tries) + " grids";
}

}  // namespace zeb
