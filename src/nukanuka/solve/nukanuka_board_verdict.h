#pragma once
// The verdict on a NukaNuka problem as the editor shows it (solve/board_verdict.h).

#include "nukanuka/nukanuka_problem.h"
#include "solve/board_verdict.h"

namespace zeb {

// The verdict on `problem` within `bounds`, with the cells it points at.
BoardVerdict JudgeNukaNukaBoard(const NukaNukaProblem& problem, const SolveBounds& bounds = {});

}  // namespace zeb
