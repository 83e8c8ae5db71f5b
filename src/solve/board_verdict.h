#pragma once
// The verdict on a problem as an editor shows it: the checker's verdict (the
// one `zebconv check` gives) and the cells it points at on the board. Each
// kind finds its cells (its JudgeBoard in SolveTraits, in the kinds'
// solve folders); the order of the searches and what ends them is shared here.

#include <functional>
#include <vector>

#include "solve/solve_check.h"

namespace zeb {

struct BoardVerdict {
  CheckResult check;
  // Row after row, in order: with several solutions the cells where two of
  // them differ; with none, the ZOLMAR cells that nothing can fill, where
  // there are such; with a broken rule the cells that break it (ZOLMAR) or
  // the cell the rule names (NukaNuka); with a disagreeing mark, the marks
  // that differ from the solution; with a meaningless value, its cells.
  std::vector<int> cells;
};

// A kind's whole verdict on its problem within the bounds.
using BoardCheck = std::function<CheckResult(const SolveBounds& bounds)>;
// The cells that `check` points at, found by searches that `stop` ends; a
// search it ended sets `stopped`.
using BoardCells = std::function<std::vector<int>(const CheckResult& check, const SearchStop& stop, bool& stopped)>;

// The verdict first, within `bounds`; then the search for the cells, within
// what is left of them. A search they end is kUndecided, with no cells.
BoardVerdict JudgeBoardWith(const SolveBounds& bounds, const BoardCheck& check, const BoardCells& cells);

}  // namespace zeb
