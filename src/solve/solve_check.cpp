/*
 * Turns the outcome of a search into a verdict with its line of text, and a problem's time limit
 * and cancel flag into the stop that the search polls.
 */
#include "solve/solve_check.h"

#include <utility>

namespace zeb {

CheckResult MakeCheck(CheckVerdict verdict, std::string message) {
  return CheckResult{verdict, std::move(message)};
}

std::string CellPlace(int row, int column) {
  return "row " + std::to_string(row) + ", column " + std::to_string(column);
}

SearchStop SolveBounds::Start() const {
  SearchStop stop;
  stop.cancel = cancel;
  // Time runs from this call, so each search needs its own stop; a limit of 0 keeps the deadline
  // at max(), which Reached() takes as none.
  if (timeLimit.count() > 0) stop.deadline = SearchStop::Clock::now() + timeLimit;
  return stop;
}

CheckResult UndecidedVerdict(const SolveBounds& bounds) {
  // Asked before the time limit, so a raised flag wins when both ended the search.
  if (bounds.cancel && bounds.cancel->load()) return MakeCheck(CheckVerdict::kUndecided, "undecided: interrupted");
  return MakeCheck(CheckVerdict::kUndecided, "undecided after " + std::to_string(bounds.timeLimit.count()) + " s");
}

CheckResult CompleteVerdict() { return MakeCheck(CheckVerdict::kComplete, "complete"); }

CheckResult OutOfMemoryVerdict() {
  return MakeCheck(CheckVerdict::kUndecided, "undecided: the search needs more memory than there is");
}

CheckResult CountVerdict(int solutions) {
  if (solutions == 0) return MakeCheck(CheckVerdict::kNoSolution, "no solution");
  if (solutions == 1) return MakeCheck(CheckVerdict::kUnique, "unique");
  // Any other count lands here, so a search may stop at 2.
  return MakeCheck(CheckVerdict::kSeveralSolutions, "several solutions");
}

}  // namespace zeb
