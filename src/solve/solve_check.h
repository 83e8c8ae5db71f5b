#pragma once
// What solving or checking one problem found, with the line that tells it.

#include <string>

namespace zeb {

enum class CheckVerdict {
  kUnique,            // one solution, and every mark agrees with it
  kNoSolution,        // the problem's own clues admit no solution
  kSeveralSolutions,  // at least two
  kRuleBroken,        // the marks already there break a rule of the puzzle
  kMarkDisagrees,     // a mark differs from the one solution
  kBadCell,           // a cell holds a value that means nothing
  // Of a player's answer, judged by the rules alone:
  kComplete,     // every cell decided, every rule kept
  kNotFinished,  // no rule broken, but cells still undecided
};

struct CheckResult {
  CheckVerdict verdict = CheckVerdict::kUnique;
  std::string message;  // "unique", "no solution", "digit 7 twice in column 2", ...

  bool ok() const { return verdict == CheckVerdict::kUnique || verdict == CheckVerdict::kComplete; }
};

CheckResult MakeCheck(CheckVerdict verdict, std::string message);
// "row R, column C" with 1-based numbers.
std::string CellPlace(int row, int column);
// The verdict for a count of solutions of the clues: 0, 1, or 2 for several.
CheckResult CountVerdict(int solutions);

// How many solutions a solver found: 0, 1, or 2 for two or more.
struct SolveResult {
  int count = 0;
  bool unique() const { return count == 1; }
};

}  // namespace zeb
