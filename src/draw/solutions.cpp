#include "draw/solutions.h"

#include <algorithm>

#include "kinds/kinds.h"
#include "platform/memory_limit.h"
#include "nukanuka/solve/nukanuka_solver.h"
#include "zolmar/solve/zolmar_solver.h"

namespace zeb::draw {
namespace {

// A page waits for no search longer than a solve run would.
const SolveBounds kPageSearch{std::chrono::seconds(60), nullptr};

SolveResult SolveClues(const ZolmarProblem& clues, ZolmarProblem& solved) {
  return SolveZolmar(clues, solved, kPageSearch);
}

SolveResult SolveClues(const NukaNukaProblem& clues, NukaNukaProblem& solved) {
  return SolveNukaNuka(clues, solved, kPageSearch);
}

// The first solution of the problem's clues, or nothing.
std::vector<std::uint8_t> Solve(const GridProblem& problem) {
  return VisitProblemType(problem.kind, [&](auto solved) -> std::vector<std::uint8_t> {
    const SolveResult found = SolveClues(ProblemTraits<decltype(solved)>::FromGrid(problem), solved);
    if (found.count == 0 || found.undecided) return {};
    return {solved.cells.begin(), solved.cells.end()};
  });
}

}  // namespace

CheckResult CheckProblem(const GridProblem& problem, std::vector<std::uint8_t>& solved,
                         const SolveBounds& bounds) {
  solved.clear();
  return VisitProblemType(problem.kind, [&](auto found) {
    const CheckResult check = SolveAndCheck(ProblemTraits<decltype(found)>::FromGrid(problem), found, bounds);
    if (check.ok()) solved.assign(found.cells.begin(), found.cells.end());
    return check;
  });
}

void FindSolutions(std::vector<GridProblem>& problems) {
  // A search that would need more memory is undecided, as in a solve run.
  const DataMemoryLimit memory(kSolvingMemory);
  for (GridProblem& problem : problems) {
    problem.solution = HoldsSolution(problem, problem.cells) ? problem.cells : Solve(problem);
  }
}

}  // namespace zeb::draw
