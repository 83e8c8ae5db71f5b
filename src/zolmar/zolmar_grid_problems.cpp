/*
 * Reads a collection into grids and decides what each cell byte shows when drawn; the digit and
 * given tests here serve the other cell functions.
 */
#include "zolmar/zolmar_grid_problems.h"

#include <algorithm>

#include "platform/file.h"
#include "zolmar/zolmar_description.h"
#include "zolmar/zolmar_file.h"

namespace zeb {

int ZolmarDigit(std::uint8_t cell) {
  if (cell >= 1 && cell <= 9) return cell;
  if (cell >= 11 && cell <= 19) return cell - 10;
  if (cell >= 21 && cell <= 29) return cell - 20;
  // Blanks and values between the ranges end here: 17 and 27 show 7, but 20 shows 0.
  return 0;
}

bool IsGivenZolmarDigit(std::uint8_t cell) { return cell >= 1 && cell <= 9; }

RunResult ReadZolmarGridProblems(File& collection, const std::string& path,
                                 std::vector<GridProblem>& problems) {
  const auto failure = [&] {
    return FileFailure(RunOutcome::kReadFailed, path, collection.error());
  };
  const int read = ForEachZolmarProblem(collection, [&](const ZolmarProblem& problem, int slot) {
    problems.push_back({kKindZolmar, slot, 9, 9, {problem.cells.begin(), problem.cells.end()}, {}});
  });
  // Problems appended before a failed read stay in `problems`.
  if (read < 0) return failure();
  return {};
}

bool HoldsZolmarSolution(const std::vector<std::uint8_t>& cells) {
  // Repeated digits are not looked for, and an empty vector passes.
  return std::all_of(cells.begin(), cells.end(), [](std::uint8_t c) { return ZolmarDigit(c) != 0; });
}

CellMark MarkZolmarCell(std::uint8_t cell, bool solution) {
  const int digit = ZolmarDigit(cell);
  const bool given = IsGivenZolmarDigit(cell);
  // Without `solution`, a mark such as 17 is left undrawn; with it, 17 is drawn as a 7 that is not
  // given.
  if (digit == 0 || (!solution && !given)) return {};
  return {CellMark::Shape::kText, std::string(1, char('0' + digit)), 0.62, given};
}

}  // namespace zeb
