#pragma once
// Judging a player's NukaNuka answer as the public checkers judge it: by the
// rules alone, not against the one solution. A blank cell counts as an
// island cell, as those checkers count it, so an answer is never unfinished.

#include "nukanuka/nukanuka_problem.h"
#include "solve/solve_check.h"

namespace zeb {

// "complete" when every rule is kept, otherwise the first rule broken and its
// place. Rules in this order: a cell value that means nothing; a 2x2 wall;
// two numbers in one island; walls not joined; an island without a number;
// an island too big, or too small, for its number.
CheckResult JudgeNukaNukaAnswer(const NukaNukaProblem& answer);

}  // namespace zeb
