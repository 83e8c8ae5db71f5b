/*
 * Turns the solver's verdict into a board verdict with the cells to point at. The first callback
 * runs the solver's check, which leaves its solutions in `found`; the second reads that same
 * object, so it depends on the check having run first. Broken rules take another path: their cell
 * is read back out of the message text.
 */
#include "nukanuka/solve/nukanuka_board_verdict.h"

#include <cstdio>
#include <string>

#include "nukanuka/nukanuka_grid_problems.h"
#include "nukanuka/solve/nukanuka_solver.h"
#include "solve/wall_grid_solver.h"

namespace zeb {
namespace {

bool IsBlank(std::uint8_t v) { return v == NUK_CELL_EMPTY || v == NUK_CELL_EMPTY2; }
bool Means(std::uint8_t v) { return IsBlank(v) || IsNukaNukaClue(v) || IsNukaNukaWall(v) || IsNukaNukaDot(v); }

// The cell that a rule's message names ("... at row 3, column 4"), when it names one.
std::vector<int> NamedCell(const std::string& message, int width, int height) {
  // The last "row " is used, so the place is taken from the end of the message. A message without
  // a place, such as that for unjoined walls, gives no cells, and so would a change in the wording
  // of places.
  const std::size_t at = message.rfind("row ");
  int row = 0, column = 0;
  if (at == std::string::npos || std::sscanf(message.c_str() + at, "row %d, column %d", &row, &column) != 2 ||
      row < 1 || row > height || column < 1 || column > width)
    return {};
  // Rows and columns count from 1: row 3, column 4 at width 10 is cell 2 * 10 + 3 = 23.
  return {(row - 1) * width + column - 1};
}

// The cells that `check` points at; `found` is what its search found.
std::vector<int> NukaNukaCells(const NukaNukaProblem& problem, const CheckResult& check,
                               const WallGridSolutions& found) {
  const int width = problem.width, height = problem.height, count = width * height;
  std::vector<int> cells;
  switch (check.verdict) {
    case CheckVerdict::kUnique:
    case CheckVerdict::kUndecided:
    case CheckVerdict::kComplete:
    case CheckVerdict::kNotFinished:
      break;
    case CheckVerdict::kSeveralSolutions:
      // The comparison needs both solutions; the cells where they differ are the ones that the
      // numbers leave open.
      if (found.count < 2) break;
      for (int cell = 0; cell < count; ++cell)
        if (found.first[cell] != found.second[cell]) cells.push_back(cell);
      break;
    case CheckVerdict::kNoSolution:  // the wall search names no cells
      break;
    case CheckVerdict::kRuleBroken:
      return NamedCell(check.message, width, height);
    case CheckVerdict::kMarkDisagrees:
      if (found.count < 1) break;
      for (int cell = 0; cell < count; ++cell) {
        const std::uint8_t v = problem.cells[cell];
        // A nonzero entry in `first` is a wall. Blanks and numbers are passed over, since neither
        // claims to be a wall or a dot.
        if ((IsNukaNukaWall(v) && !found.first[cell]) || (IsNukaNukaDot(v) && found.first[cell])) cells.push_back(cell);
      }
      break;
    case CheckVerdict::kBadCell:
      for (int cell = 0; cell < count; ++cell)
        if (!Means(problem.cells[cell])) cells.push_back(cell);
      break;
  }
  return cells;
}

}  // namespace

BoardVerdict JudgeNukaNukaBoard(const NukaNukaProblem& problem, const SolveBounds& bounds) {
  // The verdict's own search finds the solutions that the cells are read
  // from: no second search.
  WallGridSolutions found;
  return JudgeBoardWith(
      bounds,
      [&](const SolveBounds& within) {
        NukaNukaProblem solved;
        return SolveAndCheckNukaNuka(problem, solved, within, &found);
      },
      [&](const CheckResult& check, const SearchStop&, bool&) {
        // A problem without a proper grid also gets a verdict, and the loops over width * height
        // would then run past its cells.
        if (problem.cells.size() != static_cast<std::size_t>(problem.width) * problem.height) return std::vector<int>{};
        return NukaNukaCells(problem, check, found);
      });
}

}  // namespace zeb
