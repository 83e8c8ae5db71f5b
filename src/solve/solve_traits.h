#pragma once
// What the code written once over a kind's problem type asks of the kind's
// solver: each kind specialises SolveTraits for its problem type in its solve
// folder (zolmar/solve/zolmar_solve_traits.h, nukanuka/solve/...), and
// kinds/solve/kinds_solve.h brings every specialisation in. Members of each
// specialisation, all static:
//   Solve(p, solved, bounds)          the solutions of the clues, the first one filled in
//   SolveAndCheck(p, solved, bounds)  the whole verdict, `solved` filled when unique
//   CheckRules(p)                     the rules alone, without a search
//   JudgeAnswer(p)                    a player's answer judged by the rules alone:
//                                     complete, not finished, or the first rule broken
//   JudgeBoard(p, bounds)             the verdict with the cells it points at

namespace zeb {

template <class Problem>
struct SolveTraits;

}  // namespace zeb
