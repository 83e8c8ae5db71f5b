#pragma once
// The verdict on a ZOLMAR problem as the editor shows it (solve/board_verdict.h).

#include "solve/board_verdict.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {

// The verdict on `problem` within `bounds`, with the cells it points at.
BoardVerdict JudgeZolmarBoard(const ZolmarProblem& problem, const SolveBounds& bounds = {});

}  // namespace zeb
