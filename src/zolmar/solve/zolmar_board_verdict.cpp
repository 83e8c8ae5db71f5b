/*
 * Judges a board and picks the cells that explain the verdict. JudgeBoardWith gets two callbacks:
 * the first solves and checks the problem within bounds, the second turns the resulting verdict
 * into cell indices. Searches for solutions start from the givens alone, while broken rules and
 * bad cells are looked for in all cells, marks included. Looking for a second solution can itself
 * be cut short, which is passed back through `stopped`.
 */
#include "zolmar/solve/zolmar_board_verdict.h"

#include "solve/digit_grid_solver.h"
#include "zolmar/solve/zolmar_solver.h"
#include "zolmar/zolmar_grid_problems.h"

namespace zeb {
namespace {

// Boxes count from 0 to 8, row by row: cell 40 gives 40 / 27 * 3 = 3 and 40 % 9 / 3 = 1, so box 4.
int BoxOf(int cell) { return cell / 27 * 3 + cell % 9 / 3; }
bool Peers(int a, int b) { return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || BoxOf(a) == BoxOf(b)); }

DigitGrid GivensOf(const ZolmarProblem& problem) {
  DigitGrid givens{};
  for (int cell = 0; cell < kZolmarCells; ++cell)
    if (IsGivenZolmarDigit(problem.cells[cell])) givens[cell] = static_cast<std::uint8_t>(problem.cells[cell]);
  return givens;
}

// The digits that no given among the cell's peers shows.
unsigned Candidates(const DigitGrid& givens, int cell) {
  unsigned seen = 0;
  for (int other = 0; other < kZolmarCells; ++other)
    if (givens[other] && Peers(cell, other)) seen |= 1u << givens[other];
  // 0x3FE has bits 1 to 9 set, one for each digit. If the peers show 1, 2 and 5, `seen` is 0x26
  // and 0x3D8 is left: 3, 4, 6, 7, 8 and 9.
  return ~seen & 0x3FE;
}

// The first solution, and another one found by giving one blank cell, in
// order, each other digit it may take: every second solution differs from
// the first at some blank cell, where that digit leads to it.
std::vector<int> ZolmarDifference(const DigitGrid& givens, const SearchStop& stop, bool& stopped) {
  DigitGridSearch search{&stop};
  DigitGrid first, other;
  if (CountDigitGridSolutions(givens, first, 1, search) == 0 || search.stopped) {
    stopped = search.stopped;
    return {};
  }
  for (int cell = 0; cell < kZolmarCells; ++cell) {
    if (givens[cell]) continue;
    const unsigned candidates = Candidates(givens, cell);
    for (int digit = 1; digit <= 9; ++digit) {
      // Trying the first solution's own digit could find that solution again; with another digit,
      // a grid found differs at least at this cell.
      if (digit == first[cell] || !(candidates >> digit & 1)) continue;
      DigitGrid tried = givens;
      tried[cell] = static_cast<std::uint8_t>(digit);
      const int found = CountDigitGridSolutions(tried, other, 1, search);
      // Tested before `found`, because a count of 0 from a stopped search does not prove that the
      // digit leads nowhere.
      if (search.stopped) {
        stopped = true;
        return {};
      }
      if (found == 0) continue;
      std::vector<int> cells;
      for (int c = 0; c < kZolmarCells; ++c)
        if (first[c] != other[c]) cells.push_back(c);
      return cells;
    }
  }
  return {};
}

std::vector<int> ZolmarCells(const ZolmarProblem& problem, const CheckResult& check, const SearchStop& stop,
                             bool& stopped) {
  std::vector<int> cells;
  const DigitGrid givens = GivensOf(problem);
  switch (check.verdict) {
    case CheckVerdict::kUnique:
    case CheckVerdict::kUndecided:
    case CheckVerdict::kComplete:
    case CheckVerdict::kNotFinished:
      break;
    case CheckVerdict::kSeveralSolutions:
      return ZolmarDifference(givens, stop, stopped);
    case CheckVerdict::kNoSolution:
      // Points at blanks that no digit fits. A board can lack a solution while each blank still
      // has a candidate, and then the list stays empty.
      for (int cell = 0; cell < kZolmarCells; ++cell)
        if (!givens[cell] && Candidates(givens, cell) == 0) cells.push_back(cell);
      break;
    case CheckVerdict::kRuleBroken:
      // Every cell that shows the digit of a peer.
      for (int cell = 0; cell < kZolmarCells; ++cell) {
        const int digit = ZolmarDigit(problem.cells[cell]);
        // A `digit` of 0 ends the loop before it starts, so undecided cells are not taken for
        // duplicates of each other.
        for (int other = 0; digit && other < kZolmarCells; ++other)
          if (Peers(cell, other) && ZolmarDigit(problem.cells[other]) == digit) {
            cells.push_back(cell);
            break;
          }
      }
      break;
    case CheckVerdict::kMarkDisagrees: {
      DigitGrid solution;
      CountDigitGridSolutions(givens, solution, 1);
      for (int cell = 0; cell < kZolmarCells; ++cell) {
        const int digit = ZolmarDigit(problem.cells[cell]);
        // Only marks can disagree, as the solution is searched from the givens.
        if (digit && !IsGivenZolmarDigit(problem.cells[cell]) && digit != solution[cell]) cells.push_back(cell);
      }
      break;
    }
    case CheckVerdict::kBadCell:
      for (int cell = 0; cell < kZolmarCells; ++cell)
        if (problem.cells[cell] && !ZolmarDigit(problem.cells[cell])) cells.push_back(cell);
      break;
  }
  return cells;
}

}  // namespace

BoardVerdict JudgeZolmarBoard(const ZolmarProblem& problem, const SolveBounds& bounds) {
  return JudgeBoardWith(
      bounds,
      [&](const SolveBounds& within) {
        ZolmarProblem solved;
        return SolveAndCheckZolmar(problem, solved, within);
      },
      [&](const CheckResult& check, const SearchStop& stop, bool& stopped) {
        return ZolmarCells(problem, check, stop, stopped);
      });
}

}  // namespace zeb
