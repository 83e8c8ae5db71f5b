/*
 * Hands the givens of a problem to the digit grid solver and turns its count and solution back
 * into cells and verdicts. Marks never reach the solver; they are compared with its solution
 * afterwards. The full check goes from cell values to repeats, then the count, then the marks, and
 * stops at the first failure. A default CheckResult is a unique one, so the helpers return {} when
 * they find nothing wrong.
 */
#include "solve/zolmar_solver.h"

#include "solve/digit_grid_solver.h"
#include "zolmar/zolmar_grid_problems.h"

namespace zeb {
namespace {

bool IsGiven(std::uint8_t v) { return IsGivenZolmarDigit(v); }
bool IsMark(std::uint8_t v) { return ZolmarDigit(v) != 0 && !IsGivenZolmarDigit(v); }
// The digit a cell shows, given or mark; 0 for a blank.
int ShownDigit(std::uint8_t v) { return ZolmarDigit(v); }

DigitGrid Givens(const ZolmarProblem& problem) {
  DigitGrid givens{};
  for (int i = 0; i < kZolmarCells; ++i) givens[i] = IsGiven(problem.cells[i]) ? problem.cells[i] : 0;
  return givens;
}

// Fills every cell that is not a given from `solution`, keeping marks of the
// right digit.
void FillFrom(const DigitGrid& solution, const ZolmarProblem& problem, ZolmarProblem& solved) {
  // `solved` may be `problem` itself: each cell is read into `v` before it is written, and no
  // later cell depends on it.
  solved.status = problem.status;
  for (int i = 0; i < kZolmarCells; ++i) {
    const std::uint8_t v = problem.cells[i];
    // Where the solution has 7, a mark 27 stays; where it has 4, that cell becomes 14.
    if (IsGiven(v) || (IsMark(v) && v % 10 == solution[i])) {
      solved.cells[i] = v;
    } else {
      solved.cells[i] = static_cast<std::uint8_t>(10 + solution[i]);
    }
  }
}

CheckResult BadCell(const ZolmarProblem& problem) {
  for (int i = 0; i < kZolmarCells; ++i) {
    const std::uint8_t v = problem.cells[i];
    if (v != 0 && !IsGiven(v) && !IsMark(v))
      return MakeCheck(CheckVerdict::kBadCell, "cell value " + std::to_string(v) + " has no meaning at " +
                                                   CellPlace(i / 9 + 1, i % 9 + 1));
  }
  return {};
}

// Whether any row, column or box shows a digit twice: one pass, for the
// common case of none.
bool AnyRepeat(const ZolmarProblem& problem) {
  unsigned rows[9] = {}, columns[9] = {}, boxes[9] = {};
  for (int cell = 0; cell < kZolmarCells; ++cell) {
    const int digit = ShownDigit(problem.cells[cell]);
    if (!digit) continue;
    const unsigned bit = 1u << digit;
    // Boxes count from 0, row by row: cell 33 has r = 3 and c = 6, so b = 3 + 2 = 5.
    const int r = cell / 9, c = cell % 9, b = r / 3 * 3 + c / 3;
    if ((rows[r] | columns[c] | boxes[b]) & bit) return true;
    rows[r] |= bit;
    columns[c] |= bit;
    boxes[b] |= bit;
  }
  return false;
}

// The first unit, rows before columns before boxes, that shows a digit twice.
CheckResult Repeat(const ZolmarProblem& problem) {
  if (!AnyRepeat(problem)) return {};
  static constexpr const char* kUnitNames[3] = {"row", "column", "box"};
  for (int kind = 0; kind < 3; ++kind) {
    for (int unit = 0; unit < 9; ++unit) {
      unsigned seen = 0;
      for (int k = 0; k < 9; ++k) {
        // For a box, `unit` picks the top left cell and `k` walks its 3x3: unit 5, k 4 gives 27 +
        // 6 + 9 + 1 = 43.
        const int cell = kind == 0   ? 9 * unit + k
                         : kind == 1 ? 9 * k + unit
                                     : 27 * (unit / 3) + 3 * (unit % 3) + 9 * (k / 3) + k % 3;
        const int digit = ShownDigit(problem.cells[cell]);
        if (!digit) continue;
        if (seen >> digit & 1)
          return MakeCheck(CheckVerdict::kRuleBroken, "digit " + std::to_string(digit) + " twice in " +
                                                          kUnitNames[kind] + " " + std::to_string(unit + 1));
        seen |= 1u << digit;
      }
    }
  }
  return {};
}

CheckResult Disagreement(const ZolmarProblem& problem, const DigitGrid& solution) {
  for (int i = 0; i < kZolmarCells; ++i) {
    const std::uint8_t v = problem.cells[i];
    if (IsMark(v) && v % 10 != solution[i])
      return MakeCheck(CheckVerdict::kMarkDisagrees, "digit " + std::to_string(v % 10) + " at " +
                                                         CellPlace(i / 9 + 1, i % 9 + 1) +
                                                         " disagrees with the solution");
  }
  return {};
}

}  // namespace

SolveResult SolveZolmar(const ZolmarProblem& problem, ZolmarProblem& solved) {
  DigitGrid solution{};
  // A limit of 2 is enough to tell one solution from several.
  const int count = CountDigitGridSolutions(Givens(problem), solution, 2);
  if (count == 0) {
    solved = problem;
  } else {
    FillFrom(solution, problem, solved);
  }
  return SolveResult{count};
}

CheckResult SolveAndCheckZolmar(const ZolmarProblem& problem, ZolmarProblem& solved) {
  // Copied before the checks, so that an early return leaves `solved` equal to the problem.
  if (&solved != &problem) solved = problem;
  if (CheckResult bad = BadCell(problem); !bad.ok()) return bad;
  if (CheckResult repeat = Repeat(problem); !repeat.ok()) return repeat;
  DigitGrid solution{};
  CheckResult verdict = CountVerdict(CountDigitGridSolutions(Givens(problem), solution, 2));
  if (!verdict.ok()) return verdict;
  // Marks are compared only once the solution is known to be the only one; with several, a mark
  // could differ from this one and fit another.
  if (CheckResult disagreement = Disagreement(problem, solution); !disagreement.ok()) return disagreement;
  // Filling comes last because it may overwrite `problem`, which the checks above still read.
  FillFrom(solution, problem, solved);
  return verdict;
}

CheckResult CheckZolmar(const ZolmarProblem& problem) {
  ZolmarProblem solved;
  return SolveAndCheckZolmar(problem, solved);
}

}  // namespace zeb
