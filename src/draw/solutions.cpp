#include "draw/solutions.h"

namespace zeb::draw {

void FindSolutions(std::vector<GridProblem>& problems) {
  for (GridProblem& problem : problems) {
    if (HoldsSolution(problem, problem.cells)) problem.solution = problem.cells;
  }
}

}  // namespace zeb::draw
