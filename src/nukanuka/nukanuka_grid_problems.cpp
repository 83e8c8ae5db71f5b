#include "nukanuka/nukanuka_grid_problems.h"

#include <algorithm>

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
    return RunResult{RunOutcome::kReadFailed, 0, path, collection.error().message(), {}};
  };
  if (!SeekNukaNukaSlot(collection, 0)) return failure();
  for (int slot = 0; slot < kNukaNukaSlots; ++slot) {
    std::uint8_t header[kNukaNukaRecordHeaderSize];
    const long got = collection.Read(header, sizeof header);
    if (got < 0) return failure();
    if (got < static_cast<long>(sizeof header)) break;
    const int presence = header[0] | header[1] << 8;
    GridProblem problem{kKindNukaNuka, slot, header[2], header[3], {}, {}};
    const long count = static_cast<long>(problem.width) * problem.height;
    problem.cells.resize(count);
    const long read = count ? collection.Read(problem.cells.data(), count) : 0;
    if (read < 0) return failure();
    if (read < count) break;
    if (presence == 0 || count == 0 || problem.width > kNukaNukaMaxWidth) continue;
    problems.push_back(std::move(problem));
  }
  return {};
}

bool HoldsNukaNukaSolution(const std::vector<std::uint8_t>& cells) {
  return std::all_of(cells.begin(), cells.end(), [](std::uint8_t c) {
    return IsNukaNukaClue(c) || IsNukaNukaWall(c) || IsNukaNukaDot(c);
  });
}

CellMark MarkNukaNukaCell(std::uint8_t cell, bool solution) {
  if (IsNukaNukaClue(cell)) {
    std::string number = std::to_string(cell);
    const double scale = number.size() == 1 ? 0.6 : 0.5;
    return {CellMark::Shape::kText, std::move(number), scale, true};
  }
  if (solution && IsNukaNukaWall(cell)) return {CellMark::Shape::kWall, {}, 0, false};
  if (solution && IsNukaNukaDot(cell)) return {CellMark::Shape::kDot, {}, 0, false};
  return {};
}

}  // namespace zeb
