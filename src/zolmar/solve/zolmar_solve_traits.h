/*
 * Passes each call of the general solving code on to the ZOLMAR function for it, keeping no state
 * of its own.
 */
#pragma once
// The ZOLMAR solver as the code written over the problem type takes it
// (solve/solve_traits.h).

#include "solve/solve_traits.h"
#include "zolmar/solve/zolmar_answer_check.h"
#include "zolmar/solve/zolmar_board_verdict.h"
#include "zolmar/solve/zolmar_solver.h"

namespace zeb {

// Being a full specialization, it is chosen at compile time wherever SolveTraits is used with
// ZolmarProblem.
template <>
struct SolveTraits<ZolmarProblem> {
  static SolveResult Solve(const ZolmarProblem& problem, ZolmarProblem& solved, const SolveBounds& bounds = {}) {
    return SolveZolmar(problem, solved, bounds);
  }
  static CheckResult SolveAndCheck(const ZolmarProblem& problem, ZolmarProblem& solved,
                                   const SolveBounds& bounds = {}) {
    return SolveAndCheckZolmar(problem, solved, bounds);
  }
  static CheckResult CheckRules(const ZolmarProblem& problem) { return CheckZolmarRules(problem); }
  // Judges without bounds, as it runs no search: it tests the rules and counts undecided cells.
  static CheckResult JudgeAnswer(const ZolmarProblem& answer) { return JudgeZolmarAnswer(answer); }
  static BoardVerdict JudgeBoard(const ZolmarProblem& problem, const SolveBounds& bounds = {}) {
    return JudgeZolmarBoard(problem, bounds);
  }
};

}  // namespace zeb
