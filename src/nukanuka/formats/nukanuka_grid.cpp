/*
 * Storage limits and small tests shared by the NukaNuka text formats. The two checks return a
 * cause for the reader to report, or "" when the value can be stored.
 */
#include "nukanuka/formats/nukanuka_grid.h"

#include <algorithm>

namespace zeb {

std::string NukaNukaSizeProblem(long width, long height) {
  if (width < 1 || height < 1) return "an empty grid";
  // The limits in these messages are written out, so they must change together with the constants.
  if (width > kNukaNukaMaxWidth)
    return "a width of " + std::to_string(width) + " (a collection holds at most 100)";
  if (height > kNukaNukaMaxHeight)
    return "a height of " + std::to_string(height) + " (a collection holds at most 255)";
  return "";
}

std::string NukaNukaClueProblem(long clue) {
  if (clue >= 1 && clue <= 99) return "";
  return "a clue of " + std::to_string(clue) + " cannot be stored (1 to 99)";
}

// Call it after NukaNukaSizeProblem has returned "": the size is cut to one byte, and a width of
// 300 would become 44.
NukaNukaProblem NukaNukaProblemOf(int width, int height, std::vector<std::uint8_t> cells) {
  NukaNukaProblem problem;
  problem.presence = 1;
  problem.width = static_cast<std::uint8_t>(width);
  problem.height = static_cast<std::uint8_t>(height);
  problem.cells = std::move(cells);
  return problem;
}

// At least one wall is asked for besides, so a grid of nothing but clues does not count as solved.
bool HasNukaNukaSolution(const NukaNukaProblem& problem) {
  return !problem.cells.empty() && HoldsNukaNukaSolution(problem.cells) && HasNukaNukaWall(problem);
}

bool HasNukaNukaWall(const NukaNukaProblem& problem) {
  return std::any_of(problem.cells.begin(), problem.cells.end(), IsNukaNukaWall);
}

}  // namespace zeb
