#pragma once
// Solving and checking NukaNuka problems. The problem is its numbers
// (1-99); walls (200, 150) and dots (100, 250) are marks that a solution may
// confirm, blanks are 0 and 255.

#include "nukanuka/nukanuka_problem.h"
#include "solve/solve_check.h"
#include "solve/wall_grid_solver.h"

namespace zeb {

// Counts the solutions of the numbers (up to two). When there is at least
// one, `solved` is the problem with its blanks filled from the first
// solution, wall (200) or dot (100); a wall or dot that agrees is kept, one
// that does not becomes the solution's. With none, `solved` is the problem as
// it was. `solved` may be `problem` itself.
// A search that `bounds` end early, or that runs out of memory, is
// undecided, and `solved` the problem.
SolveResult SolveNukaNuka(const NukaNukaProblem& problem, NukaNukaProblem& solved,
                          const SolveBounds& bounds = {});

// The whole verdict on a problem, in this order: a cell value that means
// nothing; a rule that the marks already break (a 2x2 wall, two numbers in
// one island, an island too big, an island closed off too small or without a
// number, walls that cannot be joined); no or several solutions of the
// numbers; a mark that differs from the one solution; else unique. `solved` is
// filled as by SolveNukaNuka when the verdict is unique, and left as the
// problem otherwise.
// A search that `bounds` end early, or that runs out of memory, is
// undecided (kUndecided). With `searched`, a search that ran to its end
// leaves there what it found (up to two solutions), for the cells that a
// verdict points at, which then need no search of their own.
CheckResult SolveAndCheckNukaNuka(const NukaNukaProblem& problem, NukaNukaProblem& solved,
                                  const SolveBounds& bounds = {}, WallGridSolutions* searched = nullptr);

// The verdict alone.
CheckResult CheckNukaNuka(const NukaNukaProblem& problem);

// The rules alone, without a search: a cell value that means nothing, or a
// rule that the marks already break; else ok.
CheckResult CheckNukaNukaRules(const NukaNukaProblem& problem);

// The first of the verdict's checks that need no island: a grid without
// cells, a cell value that means nothing, a 2x2 wall; else ok.
CheckResult NukaNukaCellRuleBroken(const NukaNukaProblem& problem);

}  // namespace zeb
