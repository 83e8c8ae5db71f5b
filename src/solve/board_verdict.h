#pragma once
// The verdict on a problem as an editor shows it: the checker's verdict (the
// one `zebconv check` gives) and the cells it points at on the board.

#include <vector>

#include "nukanuka/nukanuka_problem.h"
#include "solve/solve_check.h"
#include "zolmar/zolmar_problem.h"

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

// The verdict on `problem` within `bounds`: a search that they end is
// kUndecided, with no cells.
BoardVerdict JudgeBoard(const ZolmarProblem& problem, const SolveBounds& bounds = {});
BoardVerdict JudgeBoard(const NukaNukaProblem& problem, const SolveBounds& bounds = {});

}  // namespace zeb
