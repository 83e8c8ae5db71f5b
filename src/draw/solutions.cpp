#include "draw/solutions.h"

#include <algorithm>

#include "kinds/solve/kinds_solve.h"
#include "platform/memory_limit.h"

namespace zeb::draw {
namespace {

// A page waits for no search longer than a solve run would.
const SolveBounds kPageSearch{std::chrono::seconds(60), nullptr};

// The first solution of the problem's clues, or nothing.
std::vector<std::uint8_t> Solve(const GridProblem& problem) {
  return VisitProblemType(problem.kind, [&](auto solved) -> std::vector<std::uint8_t> {
    using Problem = decltype(solved);
    const SolveResult found =
        SolveTraits<Problem>::Solve(ProblemTraits<Problem>::FromGrid(problem), solved, kPageSearch);
    if (found.count == 0 || found.undecided) return {};
    return {solved.cells.begin(), solved.cells.end()};
  });
}

}  // namespace

CheckResult CheckProblem(const GridProblem& problem, std::vector<std::uint8_t>& solved,
                         const SolveBounds& bounds) {
  solved.clear();
  return VisitProblemType(problem.kind, [&](auto found) {
    using Problem = decltype(found);
    const CheckResult check =
        SolveTraits<Problem>::SolveAndCheck(ProblemTraits<Problem>::FromGrid(problem), found, bounds);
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
