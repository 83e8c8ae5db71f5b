/*
 * Lets code written over the problem type reach the NukaNuka solver, answer check and board
 * verdict through one specialization of SolveTraits. Its static functions hold no state and
 * forward their arguments unchanged.
 */
#pragma once
// The NukaNuka solver as the code written over the problem type takes it
// (solve/solve_traits.h).

#include "nukanuka/solve/nukanuka_answer_check.h"
#include "nukanuka/solve/nukanuka_board_verdict.h"
#include "nukanuka/solve/nukanuka_solver.h"
#include "solve/solve_traits.h"

namespace zeb {

template <>
struct SolveTraits<NukaNukaProblem> {
  static SolveResult Solve(const NukaNukaProblem& problem, NukaNukaProblem& solved, const SolveBounds& bounds = {}) {
    return SolveNukaNuka(problem, solved, bounds);
  }
  // The solver's optional `searched` argument is left at null here, so the solutions found are not
  // handed out; JudgeBoard uses them for its cells.
  static CheckResult SolveAndCheck(const NukaNukaProblem& problem, NukaNukaProblem& solved,
                                   const SolveBounds& bounds = {}) {
    return SolveAndCheckNukaNuka(problem, solved, bounds);
  }
  static CheckResult CheckRules(const NukaNukaProblem& problem) { return CheckNukaNukaRules(problem); }
  static CheckResult JudgeAnswer(const NukaNukaProblem& answer) { return JudgeNukaNukaAnswer(answer); }
  static BoardVerdict JudgeBoard(const NukaNukaProblem& problem, const SolveBounds& bounds = {}) {
    return JudgeNukaNukaBoard(problem, bounds);
  }
};

}  // namespace zeb
