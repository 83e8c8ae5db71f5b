#pragma once
// Judging a player's ZOLMAR answer as the public checkers judge it: by the
// rules alone, not against the one solution.

#include "solve/solve_check.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {

// "complete" when every rule is kept and no cell is undecided, "not finished
// (N cells undecided)" when no rule is broken yet, otherwise the first rule
// broken and its place. Rules in this order: a cell value that means nothing;
// a digit twice in a row, column or box (givens and marks together); blanks left.
CheckResult JudgeZolmarAnswer(const ZolmarProblem& answer);

}  // namespace zeb
