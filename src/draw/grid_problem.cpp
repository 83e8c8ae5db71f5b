/*
 * Finds the grid description of a problem's kind, and rejects empty or wrongly sized cells before
 * asking it about a solution.
 */
#include "draw/grid_problem.h"

#include "kinds/kinds.h"

namespace zeb::draw {

const GridFormat& GridFormatOf(const GridProblem& problem) { return FormatOf(problem.kind).grid; }

bool HoldsSolution(const GridProblem& problem, const std::vector<std::uint8_t>& cells) {
  if (cells.empty() || cells.size() != problem.cells.size()) return false;
  return GridFormatOf(problem).holdsSolution(cells);
}

}  // namespace zeb::draw
