#pragma once
// A 9x9 puzzle followed by a grid that keeps its givens and fills every other
// cell is one problem with its solution, as puzzle books and sites publish
// them. The readers hand each grid they read to a pairing, which holds the
// last puzzle until it knows whether the next grid solves it.

#include <optional>
#include <string>

#include "zolmar/formats/zolmar_grid.h"

namespace zeb {

// Whether `grid` reads as the solution of `puzzle`: the puzzle has blanks,
// and the grid is complete and keeps its givens.
bool SolvesZolmarPuzzle(const ZolmarProblem& puzzle, const ZolmarDigits& grid);

class ZolmarSolutionPairing {
 public:
  // Takes the next grid. `named`: the text calls it the solution of the
  // puzzle before (a "[solution]" section), so it is never a puzzle itself and
  // `cause` tells when it does not solve that puzzle. true when a problem is
  // ready in `out`.
  bool Take(const ZolmarDigits& grid, bool named, ZolmarProblem& out, std::string& cause);
  // The puzzle still held, if any: what follows is no solution of it.
  bool Flush(ZolmarProblem& out);

 private:
  std::optional<ZolmarProblem> held_;
};

}  // namespace zeb
