#include "draw/solutions.h"

#include <algorithm>

#include "solve/nukanuka_solver.h"
#include "solve/zolmar_solver.h"

namespace zeb::draw {
namespace {

// The first solution of the problem's clues, or nothing.
std::vector<std::uint8_t> Solve(const GridProblem& problem) {
  if (problem.kind == kKindZolmar) {
    ZolmarProblem clues;
    clues.status = ZOL_STATUS_FROM_TEXT;
    std::copy(problem.cells.begin(), problem.cells.end(), clues.cells.begin());
    ZolmarProblem solved;
    if (SolveZolmar(clues, solved).count == 0) return {};
    return {solved.cells.begin(), solved.cells.end()};
  }
  const NukaNukaProblem clues{1, static_cast<std::uint8_t>(problem.width),
                              static_cast<std::uint8_t>(problem.height), problem.cells};
  NukaNukaProblem solved;
  if (SolveNukaNuka(clues, solved).count == 0) return {};
  return solved.cells;
}

}  // namespace

void FindSolutions(std::vector<GridProblem>& problems) {
  for (GridProblem& problem : problems) {
    problem.solution = HoldsSolution(problem, problem.cells) ? problem.cells : Solve(problem);
  }
}

}  // namespace zeb::draw
