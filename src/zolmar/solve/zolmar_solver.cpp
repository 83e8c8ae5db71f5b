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
};

const CellFacts& Facts() {
  static const CellFacts facts = [] {
    CellFacts f{};
    for (int v = 0; v < 256; ++v) {
      const auto cell = static_cast<std::uint8_t>(v);
      f.shown[v] = static_cast<std::uint8_t>(ShownDigit(cell));
      f.given[v] = IsGiven(cell) ? cell : 0;
      f.meaningless[v] = v != 0 && !IsGiven(cell) && !IsMark(cell);
    }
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

// One pass over the cells for the common case: the givens, and whether any
// cell means nothing or any row, column or box shows a digit twice (the
// slower passes below then name the first fault).
bool GivensOfSoundProblem(const ZolmarProblem& problem, DigitGrid& givens) {
  const CellFacts& facts = Facts();
  unsigned rows[9] = {}, columns[9] = {}, boxes[9] = {};
  bool sound = true;
  for (int r = 0, cell = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c, ++cell) {
      const std::uint8_t v = problem.cells[cell];
      givens[cell] = facts.given[v];
      const unsigned bit = (1u << facts.shown[v]) & ~1u;
      const int b = r / 3 * 3 + c / 3;
      sound &= !facts.meaningless[v] && !((rows[r] | columns[c] | boxes[b]) & bit);
      rows[r] |= bit;
      columns[c] |= bit;
      boxes[b] |= bit;
    }
  return sound;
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
  if (&solved != &problem) solved = problem;
  DigitGrid givens;
  if (!GivensOfSoundProblem(problem, givens)) {
    if (CheckResult bad = BadCell(problem); !bad.ok()) return bad;
    if (CheckResult repeat = Repeat(problem); !repeat.ok()) return repeat;
  }
  DigitGrid solution{};
  const SearchStop stop = bounds.Start();
  DigitGridSearch search{&stop};
  const int count = CountDigitGridSolutions(givens, solution, 2, search);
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
  DigitGrid givens;
  if (GivensOfSoundProblem(problem, givens)) return CountVerdict(1);
  if (CheckResult bad = BadCell(problem); !bad.ok()) return bad;
  return Repeat(problem);
}

CheckResult CheckZolmar(const ZolmarProblem& problem) {
  ZolmarProblem solved;
  return SolveAndCheckZolmar(problem, solved);
}

}  // namespace zeb
