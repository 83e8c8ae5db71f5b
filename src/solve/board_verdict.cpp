#include "solve/board_verdict.h"

#include <cstdio>
#include <string>

#include "nukanuka/nukanuka_grid_problems.h"
#include "solve/digit_grid_solver.h"
#include "nukanuka/solve/nukanuka_solver.h"
#include "solve/wall_grid_solver.h"
#include "zolmar/solve/zolmar_solver.h"
#include "zolmar/zolmar_grid_problems.h"

namespace zeb {
namespace {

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
      if (digit == first[cell] || !(candidates >> digit & 1)) continue;
      DigitGrid tried = givens;
      tried[cell] = static_cast<std::uint8_t>(digit);
      const int found = CountDigitGridSolutions(tried, other, 1, search);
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
      for (int cell = 0; cell < kZolmarCells; ++cell)
        if (!givens[cell] && Candidates(givens, cell) == 0) cells.push_back(cell);
      break;
    case CheckVerdict::kRuleBroken:
      // Every cell that shows the digit of a peer.
      for (int cell = 0; cell < kZolmarCells; ++cell) {
        const int digit = ZolmarDigit(problem.cells[cell]);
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

bool IsBlank(std::uint8_t v) { return v == NUK_CELL_EMPTY || v == NUK_CELL_EMPTY2; }
bool Means(std::uint8_t v) { return IsBlank(v) || IsNukaNukaClue(v) || IsNukaNukaWall(v) || IsNukaNukaDot(v); }

// The cell that a rule's message names ("... at row 3, column 4"), when it names one.
std::vector<int> NamedCell(const std::string& message, int width, int height) {
  const std::size_t at = message.rfind("row ");
  int row = 0, column = 0;
  if (at == std::string::npos || std::sscanf(message.c_str() + at, "row %d, column %d", &row, &column) != 2 ||
      row < 1 || row > height || column < 1 || column > width)
    return {};
  return {(row - 1) * width + column - 1};
}

std::vector<int> NukaNukaCells(const NukaNukaProblem& problem, const CheckResult& check, const SearchStop& stop,
                               bool& stopped) {
  const int width = problem.width, height = problem.height, count = width * height;
  std::vector<int> cells;
  WallGrid grid{width, height, std::vector<std::uint8_t>(count, 0)};
  for (int cell = 0; cell < count; ++cell)
    if (IsNukaNukaClue(problem.cells[cell])) grid.clues[cell] = problem.cells[cell];
  switch (check.verdict) {
    case CheckVerdict::kUnique:
    case CheckVerdict::kUndecided:
    case CheckVerdict::kComplete:
    case CheckVerdict::kNotFinished:
      break;
    case CheckVerdict::kSeveralSolutions: {
      const WallGridSolutions found = SolveWallGrid(grid, 2, &stop);
      stopped = found.stopped;
      if (found.count < 2) break;
      for (int cell = 0; cell < count; ++cell)
        if (found.first[cell] != found.second[cell]) cells.push_back(cell);
      break;
    }
    case CheckVerdict::kNoSolution:  // the wall search names no cells
      break;
    case CheckVerdict::kRuleBroken:
      return NamedCell(check.message, width, height);
    case CheckVerdict::kMarkDisagrees: {
      const WallGridSolutions found = SolveWallGrid(grid, 1, &stop);
      stopped = found.stopped;
      if (found.count < 1) break;
      for (int cell = 0; cell < count; ++cell) {
        const std::uint8_t v = problem.cells[cell];
        if ((IsNukaNukaWall(v) && !found.first[cell]) || (IsNukaNukaDot(v) && found.first[cell])) cells.push_back(cell);
      }
      break;
    }
    case CheckVerdict::kBadCell:
      for (int cell = 0; cell < count; ++cell)
        if (!Means(problem.cells[cell])) cells.push_back(cell);
      break;
  }
  return cells;
}

// The verdict first, within the bounds; then the search for the cells, within
// what is left of them. A search they end leaves the verdict undecided.
template <class Problem, class Cells>
BoardVerdict Judge(const Problem& problem, const SolveBounds& bounds, Cells&& cells) {
  BoardVerdict verdict;
  // The searches ask their stop only now and then: a quick one would run to
  // its end with the cancel raised.
  const auto cancelled = [&] { return bounds.cancel && bounds.cancel->load(); };
  if (cancelled()) {
    verdict.check = UndecidedVerdict(bounds);
    return verdict;
  }
  Problem solved;
  const SearchStop stop = bounds.Start();
  verdict.check = SolveAndCheck(problem, solved, bounds);
  if (verdict.check.verdict == CheckVerdict::kUndecided) return verdict;
  bool stopped = false;
  verdict.cells = cells(verdict.check, stop, stopped);
  if (stopped || cancelled()) {
    verdict.check = UndecidedVerdict(bounds);
    verdict.cells.clear();
  }
  return verdict;
}

}  // namespace

BoardVerdict JudgeBoard(const ZolmarProblem& problem, const SolveBounds& bounds) {
  return Judge(problem, bounds, [&](const CheckResult& check, const SearchStop& stop, bool& stopped) {
    return ZolmarCells(problem, check, stop, stopped);
  });
}

BoardVerdict JudgeBoard(const NukaNukaProblem& problem, const SolveBounds& bounds) {
  return Judge(problem, bounds, [&](const CheckResult& check, const SearchStop& stop, bool& stopped) {
    if (problem.cells.size() != static_cast<std::size_t>(problem.width) * problem.height) return std::vector<int>{};
    return NukaNukaCells(problem, check, stop, stopped);
  });
}

}  // namespace zeb
