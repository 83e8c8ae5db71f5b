#pragma once
// Judging a player's answer as the public checkers judge it: by the rules
// alone, not against the one solution. "complete" when every rule is kept
// and no cell is undecided, "not finished (N cells undecided)" when no rule
// is broken yet, otherwise the first rule broken and its place. A wall
// puzzle's blank cell counts as an island cell, as those checkers count it,
// so its answers are never unfinished.

#include "nukanuka/nukanuka_problem.h"
#include "solve/solve_check.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {

// Rules in this order: a cell value that means nothing; a digit twice in a
// row, column or box (givens and marks together); blanks left.
CheckResult JudgeZolmarAnswer(const ZolmarProblem& answer);

// Rules in this order: a cell value that means nothing; a 2x2 wall; two
// numbers in one island; walls not joined; an island without a number; an
// island too big, or too small, for its number.
CheckResult JudgeNukaNukaAnswer(const NukaNukaProblem& answer);

inline CheckResult JudgeAnswer(const ZolmarProblem& answer) { return JudgeZolmarAnswer(answer); }
inline CheckResult JudgeAnswer(const NukaNukaProblem& answer) { return JudgeNukaNukaAnswer(answer); }

}  // namespace zeb
