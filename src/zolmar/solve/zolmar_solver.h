#pragma once
// Solving and checking ZOLMAR problems. The problem is its givens (cells 1-9);
// the non-given digits (11-19, 21-29) are marks that a solution may confirm.

#include "solve/solve_check.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {

// Counts the solutions of the givens (up to two). When there is at least one,
// `solved` is the problem with every cell that is not a given filled from the
// first solution: a mark of the right digit is kept, anything else becomes
// the non-given digit of the first kind (10 + digit). With none, `solved` is
// the problem as it was. `solved` may be `problem` itself.
// A search that `bounds` end early is undecided, and `solved` the problem.
SolveResult SolveZolmar(const ZolmarProblem& problem, ZolmarProblem& solved, const SolveBounds& bounds = {});

// The whole verdict on a problem, in this order: a cell value that means
// nothing; a digit twice in a row, column or box (givens and marks together);
// no or several solutions of the givens; a mark that differs from the one
// solution; else unique. `solved` is filled as by SolveZolmar when the verdict
// is unique, and left as the problem otherwise.
// A search that `bounds` end early is undecided (kUndecided).
CheckResult SolveAndCheckZolmar(const ZolmarProblem& problem, ZolmarProblem& solved,
                                const SolveBounds& bounds = {});

// The verdict alone.
CheckResult CheckZolmar(const ZolmarProblem& problem);

// The rules alone, without a search: a cell value that means nothing, or a
// digit twice in a row, column or box; else ok ("unique" stands for "keeps
// the rules" here).
CheckResult CheckZolmarRules(const ZolmarProblem& problem);

// The first of the verdict's checks that look at the cells alone: a cell
// value that means nothing, a digit twice in a row, column or box; else ok.
CheckResult ZolmarRuleBroken(const ZolmarProblem& problem);

}  // namespace zeb
