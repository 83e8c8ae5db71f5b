#include "draw/grid_problem.h"

#include <algorithm>

#include "nukanuka/nukanuka_problem.h"

namespace zeb::draw {

int ZolmarDigit(std::uint8_t cell) {
  if (cell >= 1 && cell <= 9) return cell;
  if (cell >= 11 && cell <= 19) return cell - 10;
  if (cell >= 21 && cell <= 29) return cell - 20;
  return 0;
}

bool IsGivenZolmarDigit(std::uint8_t cell) { return cell >= 1 && cell <= 9; }

bool IsNukaNukaNumber(std::uint8_t cell) { return cell >= 1 && cell <= 99; }
bool IsNukaNukaWall(std::uint8_t cell) { return cell == NUK_CELL_WALL || cell == NUK_CELL_WALL2; }
bool IsNukaNukaDot(std::uint8_t cell) { return cell == NUK_CELL_DOT || cell == NUK_CELL_DOT2; }

bool HoldsSolution(const GridProblem& problem, const std::vector<std::uint8_t>& cells) {
  if (cells.empty() || cells.size() != problem.cells.size()) return false;
  if (problem.kind == kKindZolmar)
    return std::all_of(cells.begin(), cells.end(), [](std::uint8_t c) { return ZolmarDigit(c) != 0; });
  return std::all_of(cells.begin(), cells.end(), [](std::uint8_t c) {
    return IsNukaNukaNumber(c) || IsNukaNukaWall(c) || IsNukaNukaDot(c);
  });
}

}  // namespace zeb::draw
