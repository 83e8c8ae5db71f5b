/*
 * Turns the records of a collection into grids for drawing and decides what each cell shows. The
 * three cell tests are shared by the solution check and the marks, so both agree on which codes
 * count.
 */
#include "nukanuka/nukanuka_grid_problems.h"

#include <algorithm>

#include "nukanuka/nukanuka_description.h"
#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_problem.h"
#include "platform/file.h"

namespace zeb {

bool IsNukaNukaClue(std::uint8_t cell) { return cell >= 1 && cell <= 99; }
bool IsNukaNukaWall(std::uint8_t cell) { return cell == NUK_CELL_WALL || cell == NUK_CELL_WALL2; }
bool IsNukaNukaDot(std::uint8_t cell) { return cell == NUK_CELL_DOT || cell == NUK_CELL_DOT2; }

RunResult ReadNukaNukaGridProblems(File& collection, const std::string& path,
                                   std::vector<GridProblem>& problems) {
  const auto failure = [&] {
    return FileFailure(RunOutcome::kReadFailed, path, collection.error());
  };
  const int read = ForEachNukaNukaProblem(collection, [&](const NukaNukaProblem& problem, int slot) {
    problems.push_back({kKindNukaNuka, slot, problem.width, problem.height, problem.cells, {}});
  });
  // Problems read before the failure stay in the vector.
  if (read < 0) return failure();
  return {};
}

// A single cell still empty (0 or 255) makes this false; a list without cells gives true.
bool HoldsNukaNukaSolution(const std::vector<std::uint8_t>& cells) {
  return std::all_of(cells.begin(), cells.end(), [](std::uint8_t c) {
    return IsNukaNukaClue(c) || IsNukaNukaWall(c) || IsNukaNukaDot(c);
  });
}

CellMark MarkNukaNukaCell(std::uint8_t cell, bool solution) {
  if (IsNukaNukaClue(cell)) {
    std::string number = std::to_string(cell);
    // Two digits need a smaller scale to fit: 7 is drawn at 0.6, 12 at 0.5.
    const double scale = number.size() == 1 ? 0.6 : 0.5;
    return {CellMark::Shape::kText, std::move(number), scale, true};
  }
  // Without `solution`, walls and dots stay blank like empty cells, so only the clues show.
  if (solution && IsNukaNukaWall(cell)) return {CellMark::Shape::kWall, {}, 0, false};
  if (solution && IsNukaNukaDot(cell)) return {CellMark::Shape::kDot, {}, 0, false};
  return {};
}

}  // namespace zeb
