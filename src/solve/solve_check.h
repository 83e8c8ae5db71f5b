#pragma once
// What solving or checking one problem found, with the line that tells it.

#include <atomic>
#include <chrono>
#include <string>

#include "solve/search_stop.h"

namespace zeb {

enum class CheckVerdict {
  kUnique,            // one solution, and every mark agrees with it
  kNoSolution,        // the problem's own clues admit no solution
  kSeveralSolutions,  // at least two
  kRuleBroken,        // the marks already there break a rule of the puzzle
  kMarkDisagrees,     // a mark differs from the one solution
  kBadCell,           // a cell holds a value that means nothing
  kUndecided,         // the search ended before it knew: its time ran out, it was
                      // interrupted, or it needed more memory than there was
  // Of a player's answer, judged by the rules alone:
  kComplete,     // every cell decided, every rule kept
  kNotFinished,  // no rule broken, but cells still undecided
};

// What bounds the search of one problem: a time of its own, and a flag that
// ends every search at once (Ctrl-C).
struct SolveBounds {
  std::chrono::seconds timeLimit{0};          // 0: none
  const std::atomic<bool>* cancel = nullptr;  // raised: stop now

  // The stop of a search that begins now.
  SearchStop Start() const;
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

// The verdict on a player's answer that keeps every rule and leaves no cell
// undecided: "complete".
CheckResult CompleteVerdict();

// The verdict of a search that `bounds` ended: "undecided after 60 s", or
// "undecided: interrupted" when the cancel flag was raised.
CheckResult UndecidedVerdict(const SolveBounds& bounds);
// The verdict of a search that needed more memory than there was.
CheckResult OutOfMemoryVerdict();

// How many solutions a solver found: 0, 1, or 2 for two or more.
struct SolveResult {
  int count = 0;
  bool undecided = false;  // the search ended early (bounds, memory): count means nothing
  bool unique() const { return count == 1 && !undecided; }
};

}  // namespace zeb
