/*
 * Builds check results and the wording of a cell's place, and turns a solution count into one of
 * three verdicts.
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

// Any count but 0 and 1 reads as several.
CheckResult CountVerdict(int solutions) {
  if (solutions == 0) return MakeCheck(CheckVerdict::kNoSolution, "no solution");
  if (solutions == 1) return MakeCheck(CheckVerdict::kUnique, "unique");
  return MakeCheck(CheckVerdict::kSeveralSolutions, "several solutions");
}

}  // namespace zeb
