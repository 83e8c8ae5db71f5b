/*
 * Answers questions about a grid through the description of its kind.
 */
#include "draw/grid_problem.h"

#include "kinds/kinds.h"

namespace zeb::draw {

const GridDescription& GridDescriptionOf(const GridProblem& problem) { return DescriptionOf(problem.kind).grid; }

bool HoldsSolution(const GridProblem& problem, const std::vector<std::uint8_t>& cells) {
  // A kind's check thus sees only cells that match the problem's in number.
  if (cells.empty() || cells.size() != problem.cells.size()) return false;
  return GridDescriptionOf(problem).holdsSolution(cells);
}

}  // namespace zeb::draw
