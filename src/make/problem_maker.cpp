/*
 * Turns one make request into a run of storable problems of either kind. The constructor fills one
 * of two makers by the request's kind, and the Next overload called must be the one for that kind,
 * since it uses its maker without testing it. The request is kept so that the message for giving
 * up can quote its options.
 */
#include "make/problem_maker.h"

#include "zolmar/zolmar_description.h"

#include <algorithm>

namespace zeb {

std::string MakeRefusal(const MakeRequest& request) {
  return request.kind == kKindZolmar ? ZolmarMakeRefusal(request.zolmar)
                                             : NukaNukaMakeRefusal(request.nukanuka);
}

ProblemMaker::ProblemMaker(const MakeRequest& request, std::uint64_t seed) : request_(request) {
  if (request.kind == kKindZolmar) {
    zolmar_.emplace(request.zolmar, seed);
  } else {
    nukanuka_.emplace(request.nukanuka, seed);
  }
}

MakeOutcome ProblemMaker::Next(ZolmarProblem& problem, const std::atomic<bool>* cancel) {
  MadeZolmar made;
  const MakeOutcome outcome = zolmar_->Make(made, cancel);
  // The caller's problem is written only after this test, so a run that gave up or was cancelled
  // leaves it as it was.
  if (outcome != MakeOutcome::kMade) return outcome;
  problem.status = ZOL_STATUS_FROM_TEXT;
  // Copies over cells that must already be there: nothing here makes room for them.
  std::copy(made.givens.begin(), made.givens.end(), problem.cells.begin());
  return outcome;
}

MakeOutcome ProblemMaker::Next(NukaNukaProblem& problem, const std::atomic<bool>* cancel) {
  MadeNukaNuka made;
  const MakeOutcome outcome = nukanuka_->Make(made, cancel);
  if (outcome != MakeOutcome::kMade) return outcome;
  problem.presence = 1;
  problem.width = static_cast<std::uint8_t>(made.problem.width);
  problem.height = static_cast<std::uint8_t>(made.problem.height);
  problem.cells = std::move(made.problem.clues);
  return outcome;
}

namespace {

// Begins with a space so that it can be joined straight onto a message, with or without a
// symmetry.
std::string WithSymmetry(Symmetry symmetry) {
  if (symmetry == Symmetry::kNone) return "";
  return " with " + std::string(SymmetryName(symmetry)) + " symmetry";
}

}  // namespace

// For example, a width of 10, a height of 8, mirror symmetry and 500 tries give "no 10×8 NukaNuka
// problem with mirror symmetry was found in 500 grids".
std::string ProblemMaker::GaveUpMessage() const {
  const std::string symmetry =
      WithSymmetry(request_.kind == kKindZolmar ? request_.zolmar.symmetry : request_.nukanuka.symmetry);
  if (request_.kind == kKindZolmar) {
    const ZolmarMakeOptions& o = request_.zolmar;
    return "no ZOLMAR problem" + std::string(o.minimal ? " (minimal)" : "") + " with at most " +
           std::to_string(o.maxGivens) + " givens" + symmetry + " was found in " + std::to_string(o.tries) +
           " grids";
  }
  const NukaNukaMakeOptions& o = request_.nukanuka;
  return "no " + std::to_string(o.width) + "\u00d7" + std::to_string(o.height) + " NukaNuka problem" + symmetry +
         " was found in " + std::to_string(o.tries) + " grids";
}

}  // namespace zeb
