#include "zolmar/solve/zolmar_solver.h"

#include "solve/digit_grid_solver.h"
#include "zolmar/zolmar_grid_problems.h"

namespace zeb {
namespace {

bool IsGiven(std::uint8_t v) { return IsGivenZolmarDigit(v); }
bool IsMark(std::uint8_t v) { return ZolmarDigit(v) != 0 && !IsGivenZolmarDigit(v); }
// The digit a cell shows, given or mark; 0 for a blank.
int ShownDigit(std::uint8_t v) { return ZolmarDigit(v); }

// What the kind's cell rules say of each of the 256 byte values, looked up
// once: checking a text of many problems asks them for every cell.
struct CellFacts {
  std::uint8_t shown[256];  // the digit shown, 0 for none
  std::uint8_t given[256];  // the given digit, 0 for none
  bool meaningless[256];    // neither a blank nor a digit of any kind
  std::uint8_t givenOrBad[256];  // the given digit, 0 for none; 0x80 for a value that means nothing
  // Every value below this one is a blank (0) or a given that is itself: a
  // problem of such cells alone is its own givens.
  unsigned plainBelow;
};

const CellFacts& Facts() {
  static const CellFacts facts = [] {
    CellFacts f{};
    for (int v = 0; v < 256; ++v) {
      const auto cell = static_cast<std::uint8_t>(v);
      f.shown[v] = static_cast<std::uint8_t>(ShownDigit(cell));
      f.given[v] = IsGiven(cell) ? cell : 0;
      f.meaningless[v] = v != 0 && !IsGiven(cell) && !IsMark(cell);
      f.givenOrBad[v] = static_cast<std::uint8_t>(f.meaningless[v] ? 0x80 : f.given[v]);
    }
    f.plainBelow = 1;
    while (f.plainBelow < 256 && f.given[f.plainBelow] == f.plainBelow) ++f.plainBelow;
    return f;
  }();
  return facts;
}

DigitGrid Givens(const ZolmarProblem& problem) {
  const CellFacts& facts = Facts();
  DigitGrid givens;
  for (int i = 0; i < kZolmarCells; ++i) givens[i] = facts.given[problem.cells[i]];
  return givens;
}

// Whether every cell is a blank or a given (no marks), as in most texts: a
// test of whole vectors, where the table costs a look-up per cell.
bool OnlyGivens(const ZolmarProblem& problem, const CellFacts& facts) {
  unsigned beyond = 0;
  for (std::uint8_t v : problem.cells) beyond |= v >= facts.plainBelow;
  return !beyond;
}

// The givens, and whether every cell means something: the one pass before
// the search. Repeats need no pass of their own when the search finds one
// solution that every mark agrees with (the shown digits are then part of a
// grid that keeps the rules); only when it does not are they looked for.
bool GivensOfMeaningfulCells(const ZolmarProblem& problem, DigitGrid& givens) {
  const CellFacts& facts = Facts();
  unsigned bad = 0;
  if (OnlyGivens(problem, facts)) {
    givens = problem.cells;
    return true;
  }
  for (int i = 0; i < kZolmarCells; ++i) {
    const std::uint8_t f = facts.givenOrBad[problem.cells[i]];
    givens[i] = f & 0x7F;
    bad |= f;
  }
  return !(bad & 0x80);
}

// `problem` with every cell that is not a given filled from `solution`,
// keeping marks of the right digit, into `cells`; false (and `cells` half
// written) at the first mark that differs from the solution.
bool FillAgreeing(const DigitGrid& solution, const ZolmarProblem& problem,
                  std::array<std::uint8_t, kZolmarCells>& cells) {
  const CellFacts& facts = Facts();
  if (OnlyGivens(problem, facts)) {
    // Without a branch per cell: whether a cell is blank follows no pattern
    // the processor could learn (the branch was 4 % of checking the 17-given
    // problems).
    for (int i = 0; i < kZolmarCells; ++i) {
      const std::uint8_t v = problem.cells[i];
      const auto blank = static_cast<std::uint8_t>(0u - (v == 0));
      cells[i] = static_cast<std::uint8_t>(v | (blank & (10 + solution[i])));
    }
    return true;
  }
  for (int i = 0; i < kZolmarCells; ++i) {
    const std::uint8_t v = problem.cells[i];
    const std::uint8_t shown = facts.shown[v];
    if (facts.given[v] || shown == solution[i]) {
      cells[i] = v;
    } else if (shown) {
      return false;
    } else {
      cells[i] = static_cast<std::uint8_t>(10 + solution[i]);
    }
  }
  return true;
}

// Fills every cell that is not a given from `solution`, keeping marks of the
// right digit.
void FillFrom(const DigitGrid& solution, const ZolmarProblem& problem, ZolmarProblem& solved) {
  const CellFacts& facts = Facts();
  solved.status = problem.status;
  for (int i = 0; i < kZolmarCells; ++i) {
    const std::uint8_t v = problem.cells[i];
    if (facts.given[v] || facts.shown[v] == solution[i]) {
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
  const CellFacts& facts = Facts();
  for (int i = 0; i < kZolmarCells; ++i) {
    const std::uint8_t v = problem.cells[i];
    if (facts.shown[v] && !facts.given[v] && facts.shown[v] != solution[i])
      return MakeCheck(CheckVerdict::kMarkDisagrees, "digit " + std::to_string(v % 10) + " at " +
                                                         CellPlace(i / 9 + 1, i % 9 + 1) +
                                                         " disagrees with the solution");
  }
  return {};
}

}  // namespace

SolveResult SolveZolmar(const ZolmarProblem& problem, ZolmarProblem& solved, const SolveBounds& bounds) {
  DigitGrid solution{};
  const SearchStop stop = bounds.Start();
  DigitGridSearch search{&stop};
  const int count = CountDigitGridSolutions(Givens(problem), solution, 2, search);
  if (search.stopped) {
    solved = problem;
    return SolveResult{0, true};
  }
  if (count == 0) {
    solved = problem;
  } else {
    FillFrom(solution, problem, solved);
  }
  return SolveResult{count};
}

CheckResult SolveAndCheckZolmar(const ZolmarProblem& problem, ZolmarProblem& solved, const SolveBounds& bounds) {
  DigitGrid givens;
  if (!GivensOfMeaningfulCells(problem, givens)) {
    if (&solved != &problem) solved = problem;
    return BadCell(problem);
  }
  DigitGrid solution{};
  const SearchStop stop = bounds.Start();
  DigitGridSearch search{&stop};
  const int count = CountDigitGridSolutions(givens, solution, 2, search);
  // The common case: one solution, every mark agreeing with it.
  if (!search.stopped && count == 1) {
    std::array<std::uint8_t, kZolmarCells> cells;
    if (FillAgreeing(solution, problem, cells)) {
      solved.status = problem.status;
      solved.cells = cells;
      return CountVerdict(1);
    }
  }
  // Else the verdict is the first fault, in order.
  if (&solved != &problem) solved = problem;
  if (CheckResult repeat = Repeat(problem); !repeat.ok()) return repeat;
  if (search.stopped) return UndecidedVerdict(bounds);
  CheckResult verdict = CountVerdict(count);
  if (!verdict.ok()) return verdict;
  if (CheckResult disagreement = Disagreement(problem, solution); !disagreement.ok()) return disagreement;
  FillFrom(solution, problem, solved);
  return verdict;
}

CheckResult ZolmarRuleBroken(const ZolmarProblem& problem) {
  if (CheckResult bad = BadCell(problem); !bad.ok()) return bad;
  return Repeat(problem);
}

CheckResult CheckZolmarRules(const ZolmarProblem& problem) {
  const CheckResult broken = ZolmarRuleBroken(problem);
  return broken.ok() ? CountVerdict(1) : broken;
}

CheckResult CheckZolmar(const ZolmarProblem& problem) {
  ZolmarProblem solved;
  return SolveAndCheckZolmar(problem, solved);
}

}  // namespace zeb
