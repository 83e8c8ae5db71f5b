/*
 * Runs one grid behind its input: Take stores a new puzzle while it gives out the one before, so a
 * caller must end with Flush to get the last.
 */
#include "zolmar/formats/zolmar_solution_pairing.h"

namespace zeb {

bool SolvesZolmarPuzzle(const ZolmarProblem& puzzle, const ZolmarDigits& grid) {
  bool blank = false;
  for (std::uint8_t cell : puzzle.cells) blank = blank || cell == 0;
  // AddZolmarSolution changes the problem it is given, so the test works on a copy.
  ZolmarProblem solved = puzzle;
  return blank && AddZolmarSolution(solved, grid);
}

bool ZolmarSolutionPairing::Take(const ZolmarDigits& grid, bool named, ZolmarProblem& out, std::string& cause) {
  cause.clear();
  if (held_ && SolvesZolmarPuzzle(*held_, grid)) {
    AddZolmarSolution(*held_, grid);
    return Flush(out);
  }
  if (named) {
    cause = held_ ? "the solution does not agree with the puzzle before it" : "a solution without a puzzle";
    return Flush(out);
  }
  // Flush comes before the assignment, which would otherwise overwrite the held puzzle.
  const bool ready = Flush(out);
  held_ = ZolmarProblemOf(grid);
  return ready;
}

bool ZolmarSolutionPairing::Flush(ZolmarProblem& out) {
  if (!held_) return false;
  out = *held_;
  held_.reset();
  return true;
}

}  // namespace zeb
